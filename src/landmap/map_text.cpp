/*
 * Writes the map's tile ids as rows of hexadecimal text, for one row or all of them.
 */
#include "landmap/map_text.h"

#include <sstream>

namespace landmap {
namespace {

// Ids follow each other without a separator, so 1, 9 and 10 give "19A". The unplayed last column
// is included.
std::u16string RowText(const LandGrid& map, int y) {
    std::ostringstream stream;
    stream << std::hex << std::uppercase;
    for (int x = 0; x < LandGrid::Size; ++x) stream << map(x, y).TileId;
    const std::string digits = stream.str();
    return {digits.begin(), digits.end()};
}

}  // namespace

std::vector<std::u16string> RowTexts(const LandGrid& map, std::int16_t line) {
    if (line != AllRows) return {RowText(map, line)};
    std::vector<std::u16string> texts;
    texts.reserve(LandGrid::Size);
    for (int y = 0; y < LandGrid::Size; ++y) texts.push_back(RowText(map, y));
    return texts;
}

}  // namespace landmap
