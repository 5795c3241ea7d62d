#pragma once

#include <cstdint>

#include "app/map_point.h"

// The board is a grid of diamonds in screen rows that interlock: each row lies half a diamond below
// the one before it, and odd rows lie half a diamond to the right.
namespace render {

inline constexpr std::int32_t DiamondWidth = 32;
inline constexpr std::int32_t DiamondHeight = 16;
inline constexpr std::int32_t HalfWidth = DiamondWidth / 2;
inline constexpr std::int32_t HalfHeight = DiamondHeight / 2;

inline constexpr std::int32_t ScreenColumns = 28;
inline constexpr std::int32_t ScreenRows = 50;

// Rounds towards minus infinity, so the grid carries on left of the board and above it.
constexpr std::int32_t FloorDiv(std::int32_t value, std::int32_t divisor) {
    return value / divisor - (value % divisor < 0 ? 1 : 0);
}

// The map cell that a screen cell shows; it may lie off the map.
constexpr MapPoint Project(std::int32_t column, std::int32_t row, MapPoint origin) {
    return {column + FloorDiv(row + 1, 2) + origin.X, FloorDiv(row, 2) + origin.Y - column};
}

constexpr std::int32_t TileLeft(std::int32_t column, std::int32_t row) {
    return DiamondWidth * column - (row % 2 == 0 ? HalfWidth : 0);
}

// The line that the tiles of a row stand on, whatever their height.
constexpr std::int32_t TileBottom(std::int32_t row) {
    return HalfHeight * row;
}

}  // namespace render
