/*
 * Reads and writes single settings through the platform's ANSI profile calls. Arguments are
 * converted to the code page on the way in, and a value that was read is converted back and cut at
 * its NUL.
 */
#include "support/settings.h"

#include "platform/code_page.h"
#include "platform/profile.h"
#include "support/text.h"

namespace basFunc {
namespace {

using platform::ToAnsi;

// Empty, which names no file, if the code page lacks a character: its "?" would name another.
std::string AnsiPath(const std::u16string& filePath) {
    const std::string path = ToAnsi(filePath);
    return platform::FromAnsi(path) == filePath ? path : "";
}

}  // namespace

std::u16string ReadIniString(std::u16string section, std::u16string key,
                             std::u16string defaultValue, std::u16string filePath) {
    constexpr std::uint32_t bufferSize = 255;
    // Sized in bytes: 255 spaces become 255 single bytes, room for 254 bytes of value and the NUL.
    std::string buffer = ToAnsi(std::u16string(bufferSize, u' '));
    const std::uint32_t length =
        platform::GetPrivateProfileStringA(ToAnsi(section), ToAnsi(key), ToAnsi(defaultValue),
                                           buffer.data(), bufferSize, AnsiPath(filePath));
    // The length only tells whether anything was read. The whole buffer is converted, and the cut
    // drops the spaces left behind the NUL.
    return CutAtNull(length == 0 ? u"" : platform::FromAnsi(buffer));
}

std::u16string WriteIniString(std::u16string section, std::u16string key, std::u16string value,
                              std::u16string filePath) {
    return Decimal(platform::WritePrivateProfileStringA(ToAnsi(section), ToAnsi(key), ToAnsi(value),
                                                        AnsiPath(filePath)));
}

}  // namespace basFunc
