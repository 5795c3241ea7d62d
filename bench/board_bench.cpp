// What one frame's board costs, beside the least it could cost and beside Qt doing the same blits.

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <cstring>

#include "app/state.h"
#include "catalogue/catalogue.h"
#include "landmap/generation.h"
#include "platform/random.h"
#include "platform/resources.h"
#include "render/drawing.h"
#include "render/projection.h"

namespace {

using platform::Surface;

struct Blit {
    QRect Target;
    QPoint Source;
};

// The first land, seen from where play starts.
struct Scene {
    // BlitOf reads the catalogue, the land and the origin that are set here, so a Scene has to
    // exist before any blit is worked out.
    Scene() {
        basMain::LoadTileCatalogue();
        landmap::FillWithLand(basMain::LandMap, platform::NextRandom);
        basMain::OriginY = 26;
    }

    Surface Board{768, 338, platform::Black};
    Surface Sheet = platform::LoadBitmapResource("sheet.bmp");
    Surface Mask = platform::LoadBitmapResource("mask.bmp");
};

// Built on the first call, outside the timed loops, then shared: a benchmark draws over whatever
// the board already holds.
Scene& StartView() {
    static Scene scene;
    return scene;
}

Blit BlitOf(int column, int row) {
    const MapPoint cell = render::Project(column, row, basMain::ViewOrigin());
    std::int16_t index = basMain::FillerTile;
    if (WholeMap.Contains(cell)) {
        const MapCell key = basMain::LandMap(cell.X, cell.Y);
        index = basMain::FindTile(key.Category, key.TileId);
    }
    const TileRecord& tile = basMain::TileCatalogue.at(static_cast<std::size_t>(index));
    // Tiles stand on the row's bottom line, so a taller one reaches further up: bottom 100 and
    // height 40 put the top at 60.
    const QPoint corner(render::TileLeft(column, row), render::TileBottom(row) - tile.Height);
    return {{corner, QSize(tile.Width, tile.Height)}, {tile.SourceX, tile.SourceY}};
}

std::vector<Blit> AllBlits() {
    std::vector<Blit> blits;
    for (int row = 0; row < render::ScreenRows; ++row) {
        for (int column = 0; column < render::ScreenColumns; ++column) {
            blits.push_back(BlitOf(column, row));
        }
    }
    return blits;
}

// Moves the source corner as far as the target's corner moves: a target at x -10, 64 wide, with
// source x 128 becomes x 0, 54 wide, source x 138. A target wholly off the board becomes empty,
// and CopyRows copies nothing.
Blit Clipped(const Blit& blit, const Surface& board) {
    const QRect target = blit.Target & QRect(0, 0, board.Width(), board.Height());
    return {target, blit.Source + target.topLeft() - blit.Target.topLeft()};
}

// Checks no bounds: the target must already be clipped to the board, and the source rectangle must
// lie inside its surface.
void CopyRows(Surface& board, const Surface& source, const Blit& blit) {
    const auto bytes = static_cast<std::size_t>(blit.Target.width()) * sizeof(platform::Colour);
    for (int y = 0; y < blit.Target.height(); ++y) {
        std::memcpy(board.Row(blit.Target.y() + y) + blit.Target.x(),
                    source.Row(blit.Source.y() + y) + blit.Source.x(), bytes);
    }
}

// Wraps the pixels without copying them, so the surface must outlive the image. No stride is
// given, so Qt takes the rows to lie back to back at four bytes a pixel.
QImage ImageOver(Surface& surface) {
    return {reinterpret_cast<uchar*>(surface.Row(0)), surface.Width(), surface.Height(),
            QImage::Format_RGB32};
}

void DrawBoard(benchmark::State& state) {
    Scene& scene = StartView();
    for (auto _ : state) {
        basMain::DrawBoard(scene.Board, scene.Sheet, scene.Mask);
        benchmark::ClobberMemory();
    }
}

// Clipping is done before the timing starts, and both passes are plain copies that never combine a
// pixel with the board's.
void RowCopies(benchmark::State& state) {
    Scene& scene = StartView();
    std::vector<Blit> blits = AllBlits();
    for (Blit& blit : blits) blit = Clipped(blit, scene.Board);
    for (auto _ : state) {
        for (const Blit& blit : blits) {
            CopyRows(scene.Board, scene.Mask, blit);
            CopyRows(scene.Board, scene.Sheet, blit);
        }
        benchmark::ClobberMemory();
    }
}

void QPainterRasterOps(benchmark::State& state) {
    Scene& scene = StartView();
    const std::vector<Blit> blits = AllBlits();
    const QImage mask = ImageOver(scene.Mask);
    const QImage sheet = ImageOver(scene.Sheet);
    QImage board = ImageOver(scene.Board);
    for (auto _ : state) {
        QPainter painter(&board);
        for (const auto& [target, source] : blits) {
            // AND with the mask, then XOR with the sheet: where the mask is white and the sheet
            // black the board's pixel stays, and where the mask is black the sheet's replaces it.
            painter.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
            painter.drawImage(target.topLeft(), mask, {source, target.size()});
            painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
            painter.drawImage(target.topLeft(), sheet, {source, target.size()});
        }
    }
}

BENCHMARK(DrawBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(RowCopies)->Unit(benchmark::kMicrosecond);
BENCHMARK(QPainterRasterOps)->Unit(benchmark::kMicrosecond);

}  // namespace
