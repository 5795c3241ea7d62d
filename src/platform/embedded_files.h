#pragma once

#include <span>
#include <string_view>

namespace platform {

struct EmbeddedFile {
    std::string_view Name;
    std::string_view Bytes;
};

// Defined in the source file that cmake/embed.cmake writes.
std::span<const EmbeddedFile> EmbeddedFiles();

}  // namespace platform
