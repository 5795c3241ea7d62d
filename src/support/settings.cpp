#include "support/settings.h"

#include "platform/code_page.h"
#include "platform/profile.h"
#include "support/text.h"

namespace basFunc {

using platform::ToAnsi;

std::u16string ReadIniString(std::u16string section, std::u16string key,
                             std::u16string defaultValue, std::u16string filePath) {
    constexpr std::uint32_t bufferSize = 255;
    std::string buffer = ToAnsi(std::u16string(bufferSize, u' '));
    const std::uint32_t length =
        platform::GetPrivateProfileStringA(ToAnsi(section), ToAnsi(key), ToAnsi(defaultValue),
                                           buffer.data(), bufferSize, ToAnsi(filePath));
    return CutAtNull(length == 0 ? u"" : platform::FromAnsi(buffer));
}

std::u16string WriteIniString(std::u16string section, std::u16string key, std::u16string value,
                              std::u16string filePath) {
    return Decimal(platform::WritePrivateProfileStringA(ToAnsi(section), ToAnsi(key), ToAnsi(value),
                                                        ToAnsi(filePath)));
}

}  // namespace basFunc
