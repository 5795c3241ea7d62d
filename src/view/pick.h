#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "app/map_point.h"
#include "platform/geometry.h"

namespace view {

// The diamond on the ground under a board pixel. Trees that reach over it do not count.
struct Pick {
    platform::Point Pixel;
    std::int32_t Column;
    std::int32_t Row;  // 0 for the first row of diamonds that is whole on the board
    std::u16string_view Quadrant;
    MapPoint Cell;  // may lie off the map
};

// The inverse of the projection, for any position on the board or off it.
Pick PickAt(float x, float y, MapPoint origin);

// The corners of the picked diamond: left, top, right, bottom.
std::array<platform::Point, 4> CornersOf(const Pick& pick);

}  // namespace view
