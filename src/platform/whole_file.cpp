#include "platform/whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <random>
#include <tuple>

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

// Group and owner are set separately: a writer who may not give the file away may still keep its
// group. The set-ID bits stay behind: they could lend out the writer's rights.
bool CopyAccess(const fs::path& from, int to) {
    struct stat old {};
    if (stat(from.c_str(), &old) != 0) return errno == ENOENT;
    std::ignore = fchown(to, static_cast<uid_t>(-1), old.st_gid);
    std::ignore = fchown(to, old.st_uid, static_cast<gid_t>(-1));
    return fchmod(to, old.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO)) == 0;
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
    const bool done = CopyAccess(target, fileno(file.get())) &&
                      WriteAndClose(std::move(file), bytes) &&
                      std::rename(temporary.c_str(), target.c_str()) == 0;
    if (!done) std::remove(temporary.c_str());
    return done;
}

}  // namespace platform
