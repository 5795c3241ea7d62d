#pragma once

#include <cstdint>
#include <string>

// One row of the catalogue, in the order of its columns. The game reads only the key (Category and
// TileId) and the rectangle, which is the same in the sprite sheet and in the mask.
struct TileRecord {
    std::int16_t Category = 0;
    std::int16_t TileId = 0;
    std::u16string Name;
    std::int16_t Column3 = 0;
    std::int16_t Column4 = 0;
    std::int16_t SourceX = 0;
    std::int16_t SourceY = 0;
    std::int16_t Width = 0;
    std::int16_t Height = 0;
    std::int16_t Column9 = 0;
    std::int32_t Column10 = 0;
    std::int32_t Column11 = 0;
    std::int16_t Column12 = 0;
    std::int16_t Column13 = 0;
    std::int16_t Column14 = 0;
    std::int16_t Column15 = 0;
    std::int16_t Column16 = 0;

    bool operator==(const TileRecord&) const = default;
};
