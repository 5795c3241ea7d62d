#pragma once

#include <cstdint>

#include "platform/surface.h"

// Draws the shared state as it is now; the catalogue must be loaded. Off the map lies the filler
// tile. A cell whose key the catalogue lacks is not drawn, and the surface keeps what it held.
namespace basMain {

// Paints every screen cell over what `board` holds, the selected ones inverted. Always false.
bool DrawBoard(platform::Surface& board, const platform::Surface& sheet,
               const platform::Surface& mask);

// Paints one screen cell. False if it has no tile.
bool DrawBoardTile(platform::Surface& board, const platform::Surface& sheet,
                   const platform::Surface& mask, std::int32_t column, std::int32_t row);

// Paints the tile of map cell (x, y) at the top left, never inverted. False if it has no tile.
bool DrawCellPreview(platform::Surface& preview, const platform::Surface& sheet,
                     const platform::Surface& mask, std::int32_t x, std::int32_t y);

}  // namespace basMain
