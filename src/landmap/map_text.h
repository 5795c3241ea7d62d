#pragma once

#include <string>
#include <vector>

#include "landmap/land_map.h"

namespace landmap {

inline constexpr std::int16_t AllRows = -1;

// The tile ids of row y = `line` (0 to 64) in hexadecimal, or one such text for each of AllRows.
std::vector<std::u16string> RowTexts(const LandGrid& map, std::int16_t line);

}  // namespace landmap
