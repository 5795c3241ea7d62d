#pragma once

#include <algorithm>
#include <cstdint>

// Map x grows towards the lower right of the screen, map y towards the lower left.
struct MapPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;

    bool operator==(const MapPoint&) const = default;
};

inline constexpr MapPoint NoPoint{-1, -1};

// A rectangle of cells, both corners included.
struct MapRect {
    MapPoint First;
    MapPoint Last;

    static constexpr MapRect Between(MapPoint a, MapPoint b) {
        return {{std::min(a.X, b.X), std::min(a.Y, b.Y)}, {std::max(a.X, b.X), std::max(a.Y, b.Y)}};
    }

    constexpr bool Contains(MapPoint cell) const {
        return cell.X >= First.X && cell.X <= Last.X && cell.Y >= First.Y && cell.Y <= Last.Y;
    }
};
