#include "platform/whole_file.h"

#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A full disk may only show when the last bytes are flushed, or even at the close.
bool WriteAndClose(File file, std::string_view bytes) {
    return std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size() &&
           std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0 &&
           std::fclose(file.release()) == 0;
}

bool CopyPermissions(const fs::path& from, const fs::path& to) {
    std::error_code error;
    const fs::file_status old = fs::status(from, error);
    if (!fs::exists(old)) return true;
    fs::permissions(to, old.permissions(), error);
    return !error;
}

// A rename would replace even a file that its owner has protected.
bool MayWrite(const fs::path& path) {
    return access(path.c_str(), W_OK) == 0 || errno == ENOENT;
}

// The path is not tidied: "missing/../file" must fail here as it does for a reader. MayWrite has
// already refused links that run in a circle.
fs::path FollowLinks(const fs::path& path) {
    std::error_code notALink;
    const fs::path target = fs::read_symlink(path, notALink);
    return notALink ? path : FollowLinks(path.parent_path() / target);
}

}  // namespace

std::optional<std::string> ReadWholeFile(const fs::path& path) {
    std::error_code error;
    const fs::file_type type = fs::status(path, error).type();
    if (type == fs::file_type::not_found) return std::string();
    const File file(type == fs::file_type::regular ? std::fopen(path.c_str(), "rb") : nullptr);
    if (!file) return std::nullopt;

    std::string bytes;
    std::array<char, BUFSIZ> chunk{};
    while (const std::size_t count = std::fread(chunk.data(), 1, chunk.size(), file.get())) {
        bytes.append(chunk.data(), count);
    }
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

bool ReplaceWholeFile(const fs::path& path, std::string_view bytes) {
    if (!MayWrite(path)) return false;
    const fs::path target = FollowLinks(path);

    const fs::path temporary =
        target.parent_path() / (std::to_string(std::random_device()()) + ".tmp");
    File file(std::fopen(temporary.c_str(), "wbx"));
    if (!file) return false;
    const bool done = CopyPermissions(target, temporary) && WriteAndClose(std::move(file), bytes) &&
                      std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) std::remove(temporary.c_str());
    return done;
}

}  // namespace platform
