/*
 * Cuts text at a NUL and writes integers as UTF-16 digits.
 */
#include "support/text.h"

namespace basFunc {

std::u16string CutAtNull(const std::u16string& text) {
    // Without a NUL, find() gives npos, which substr() takes as "to the end".
    return text.substr(0, text.find(u'\0'));
}

std::u16string Decimal(std::int32_t number) {
    const std::string digits = std::to_string(number);
    return {digits.begin(), digits.end()};
}

}  // namespace basFunc
