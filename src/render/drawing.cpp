#include "render/drawing.h"

#include "app/state.h"
#include "catalogue/catalogue.h"
#include "landmap/land_map.h"
#include "platform/geometry.h"
#include "render/projection.h"

namespace basMain {
namespace {

using platform::Surface;

MapPoint Narrow(MapPoint cell) {
    return {static_cast<std::int16_t>(cell.X), static_cast<std::int16_t>(cell.Y)};
}

const TileRecord* TileAt(MapPoint cell) {
    std::int16_t index = FillerTile;
    if (WholeMap.Contains(cell)) {
        const MapCell& key = LandMap(cell.X, cell.Y);
        index = FindTile(key.Category, key.TileId);
    }
    return index == NoTile ? nullptr : &TileCatalogue[static_cast<std::size_t>(index)];
}

// The mask prepares the tile's shape, and the sprite, which is black around it, is XORed in.
void BlitTile(Surface& target, platform::Point at, const Surface& sheet, const Surface& mask,
              const TileRecord& tile, platform::RasterOp maskOperation) {
    BitBlt(target, at.X, at.Y, tile.Width, tile.Height, mask, tile.SourceX, tile.SourceY,
           maskOperation);
    BitBlt(target, at.X, at.Y, tile.Width, tile.Height, sheet, tile.SourceX, tile.SourceY,
           platform::SRCINVERT);
}

}  // namespace

bool DrawBoard(Surface& board, const Surface& sheet, const Surface& mask) {
    // From the top down, so that a tree stands in front of the rows behind it.
    for (std::int32_t row = 0; row < render::ScreenRows; ++row) {
        for (std::int32_t column = 0; column < render::ScreenColumns; ++column) {
            DrawBoardTile(board, sheet, mask, column, row);
        }
    }
    return false;
}

bool DrawBoardTile(Surface& board, const Surface& sheet, const Surface& mask, std::int32_t column,
                   std::int32_t row) {
    const MapPoint cell = Narrow(render::Project(column, row, ViewOrigin()));
    const TileRecord* tile = TileAt(cell);
    if (!tile) return false;

    // NOTSRCCOPY makes the shape white, which inverts the sprite, and the rest of the rectangle
    // black. That black box cuts into the tiles behind, and is how a selection is meant to look.
    const bool inverted = HasSelection() && SelectedCells().Contains(cell);
    BlitTile(board, {render::TileLeft(column, row), render::TileBottom(row) - tile->Height}, sheet,
             mask, *tile, inverted ? platform::NOTSRCCOPY : platform::SRCAND);
    return true;
}

bool DrawCellPreview(Surface& preview, const Surface& sheet, const Surface& mask, std::int32_t x,
                     std::int32_t y) {
    const TileRecord* tile = TileAt(Narrow({x, y}));
    if (!tile) return false;
    BlitTile(preview, {0, 0}, sheet, mask, *tile, platform::SRCAND);
    return true;
}

}  // namespace basMain
