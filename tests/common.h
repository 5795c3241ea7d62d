#pragma once

#include <ostream>

#include "landmap/land_map.h"
#include "platform/geometry.h"
#include "platform/resources.h"

inline void PrintTo(MapPoint point, std::ostream* out) {
    *out << "(" << point.X << ", " << point.Y << ")";
}

inline void PrintTo(MapCell cell, std::ostream* out) {
    *out << "category " << cell.Category << " tile " << cell.TileId;
}

inline const platform::Surface& Sheet() {
    static const platform::Surface sheet = platform::LoadBitmapResource("sheet.bmp");
    return sheet;
}

inline const platform::Surface& Mask() {
    static const platform::Surface mask = platform::LoadBitmapResource("mask.bmp");
    return mask;
}

// Within a flat tile of 32 × 15: rows of 4, 8, ..., 32, ..., 8, 4 pixels.
constexpr bool IsInDiamond(int x, int y) {
    const int inset = 2 * (y < 7 ? 7 - y : y - 7);
    return x >= inset && x < 32 - inset;
}

// The board pixel in the middle of a cell's diamond, with the view where play starts.
constexpr platform::Point CentreOf(MapPoint cell) {
    const int dy = cell.Y - 26;
    return {16 * (cell.X - dy), 8 * (cell.X + dy) - 8};
}

inline void CoverMap(MapCell cell) {
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) basMain::LandMap(x, y) = cell;
    }
}

inline constexpr platform::Colour CursorRed = platform::Rgb(255, 0, 0);
