#pragma once

#include <cstdint>

// The key of a tile in the catalogue. An empty cell, (0, 0), is drawn as nothing.
struct MapCell {
    std::int16_t Category = 0;
    std::int16_t TileId = 0;

    bool operator==(const MapCell&) const = default;
};

inline constexpr std::int16_t LandCategory = 1;
inline constexpr std::int16_t RoadCategory = 2;

// The tile ids of LandCategory.
enum class Land : std::int16_t {
    Grassland = 1,
    Grove = 2,
    Forest = 3,
    Wasteland = 4,
    Sand = 5,
    Hills = 6,
    Mountains = 7,
    Shallows = 8,
    DeepSea = 9,
    Polluted = 10,
    BadlyPolluted = 11,
    Commercial = 12,
};

constexpr MapCell CellOf(Land land) {
    return {LandCategory, static_cast<std::int16_t>(land)};
}

inline constexpr MapCell RoadAlongX{RoadCategory, 9};
