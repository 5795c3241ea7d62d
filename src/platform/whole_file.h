#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The bytes of a regular file, and no bytes for a file that does not exist. Nothing if something
// is there that cannot be read.
std::optional<std::string> ReadWholeFile(const std::filesystem::path& path);

// All or nothing: on failure the old file is whole and no other is left behind. A file keeps its
// nine permission bits, and its owner and group where the writer may set them. A symbolic link to
// it keeps leading there.
bool ReplaceWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace platform
