/*
 * Reads and writes one INI entry by working on the whole text of its file. Both functions turn the
 * path into a file name with FileOf and leave the parsing to the ini functions. Nothing is kept
 * between calls.
 */
#include "platform/profile.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/ini_text.h"
#include "platform/whole_file.h"

namespace platform {
namespace {

// Decoded first: in code page 932 the byte of a backslash is also half of other characters.
std::filesystem::path FileOf(std::string_view path) {
    std::u16string name = FromAnsi(path);
    std::ranges::replace(name, u'\\', u'/');
    return name;
}

}  // namespace

std::uint32_t GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                       std::string_view defaultValue, char* buffer,
                                       std::uint32_t size, std::string_view path) {
    // With no room even for the NUL, size - 1 would wrap round to a huge length.
    if (size == 0) return 0;
    const std::string text = ReadWholeFile(FileOf(path)).value_or("");
    const std::string_view value = ini::Find(text, section, key).value_or(defaultValue);
    // A size of 4 and the value "hello" give "hel", a NUL and the result 3.
    const std::size_t length = value.copy(buffer, size - 1);
    buffer[length] = '\0';
    return static_cast<std::uint32_t>(length);
}

std::int32_t WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                        std::string_view value, std::string_view path) {
    if (path.empty() || !ini::CanStore(section, key, value)) return 0;
    const std::filesystem::path file = FileOf(path);
    const std::optional<std::string> text = ReadWholeFile(file);
    return text && ReplaceWholeFile(file, ini::With(*text, section, key, value)) ? 1 : 0;
}

}  // namespace platform
