#pragma once

#include <cstdint>
#include <string>

namespace basFunc {

// What stands before the first NUL; the whole text if it has none.
std::u16string CutAtNull(const std::u16string& text);

// Plain digits, after a minus sign if the number is negative.
std::u16string Decimal(std::int32_t number);

}  // namespace basFunc
