#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

#include "app/map_point.h"
#include "landmap/map_cell.h"

// The cells that are played, along each axis.
inline constexpr std::int16_t MapSize = 64;
inline constexpr MapRect WholeMap{{0, 0}, {MapSize - 1, MapSize - 1}};

constexpr MapPoint ClampToMap(MapPoint point) {
    return {std::clamp(point.X, WholeMap.First.X, WholeMap.Last.X),
            std::clamp(point.Y, WholeMap.First.Y, WholeMap.Last.Y)};
}

// The cells by (x, y). It holds one row and one column more than are played; those stay empty.
class LandGrid {
public:
    static constexpr std::int16_t Size = MapSize + 1;

    MapCell& operator()(int x, int y) { return cells_[Index(x)][Index(y)]; }
    const MapCell& operator()(int x, int y) const { return cells_[Index(x)][Index(y)]; }

    bool operator==(const LandGrid&) const = default;

private:
    static std::size_t Index(int coordinate) { return static_cast<std::size_t>(coordinate); }

    std::array<std::array<MapCell, Size>, Size> cells_{};
};

namespace basMain {

// Empty until play first starts. Only land generation and the tools write it.
inline LandGrid LandMap;

}  // namespace basMain
