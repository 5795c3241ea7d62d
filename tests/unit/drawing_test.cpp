/*
 * Checks the drawing of single tiles, previews and the whole board by counting wrong pixels. The
 * map, the origin and the selection are globals, which the fixture's constructor resets for each
 * test. DrawTile refills the board with a marker colour and draws one tile; Flaws then works out
 * from sheet and mask what each pixel should be. The last test goes the other way and checks that
 * PickAt leads from a pixel back to the cell drawn there.
 */
#include "render/drawing.h"

#include <gtest/gtest.h>

#include "app/state.h"
#include "catalogue/catalogue.h"
#include "common.h"
#include "view/pick.h"

namespace {

using namespace basMain;
using namespace platform;

// Marks pixels that nothing has drawn on. A sprite containing this colour would look like a gap in
// the board.
constexpr Colour Untouched = Rgb(1, 2, 3);
constexpr Rect FillerSprite{0, 0, 32, 15};
constexpr Rect GrassSprite{32, 0, 32, 15};
constexpr Rect ForestSprite{32, 15, 32, 25};

// Flips the three colour bytes and leaves the top byte as it is.
Colour Inverse(Colour colour) {
    return colour ^ 0xFFFFFF;
}

class Drawing : public testing::Test {
protected:
    Drawing() {
        LoadTileCatalogue();
        CoverMap(CellOf(Land::Grassland));
        // With this origin, board tile 3, 7 shows map cell 7, 26, which is why the tests change
        // that cell.
        OriginX = 0;
        OriginY = 26;
        SelectionStart = SelectionEnd = NoPoint;
    }

    bool DrawTile(int column, int row) {
        board.Fill(Untouched);
        return DrawBoardTile(board, Sheet(), Mask(), column, row);
    }

    // How many pixels differ from an untouched board with that one sprite on it.
    int Flaws(Rect sprite, Point at, bool inverted = false) const {
        return CountPixels([&](int x, int y, Colour actual) {
            // Maps a board pixel back into the sheet: for the forest sprite at 96, 31, board pixel
            // 100, 40 comes from 32 + 4, 15 + 9 = 36, 24.
            const Point source{sprite.X + x - at.X, sprite.Y + y - at.Y};
            // Pixels outside the sprite must keep the marker, so stray drawing counts as a flaw
            // too.
            if (!sprite.Contains(source)) return actual != Untouched;
            if (Mask().Row(source.Y)[source.X] == White) {
                return actual != (inverted ? Black : Untouched);
            }
            const Colour colour = Sheet().Row(source.Y)[source.X];
            return actual != (inverted ? Inverse(colour) : colour);
        });
    }

    int CountPixels(const std::function<bool(int, int, Colour)>& counts) const {
        int count = 0;
        for (int y = 0; y < board.Height(); ++y) {
            for (int x = 0; x < board.Width(); ++x) count += counts(x, y, board.Row(y)[x]);
        }
        return count;
    }

    Surface board{768, 338, Untouched};
};

TEST_F(Drawing, PutsEachTileOnItsLine) {
    LandMap(7, 26) = CellOf(Land::Forest);
    // In these cases a tile of height 15 starts at y = 8 * row - 15, and at x = 32 * column, less
    // 16 on even rows. Row 7 gives y = 41; the forest is 10 higher and starts at 31. The last tile
    // shows only its top row, as the board ends at y = 337.
    const std::tuple<int, int, Rect, Point> cases[] = {
        {3, 7, ForestSprite, {96, 31}},
        {0, 10, GrassSprite, {-16, 65}},
        {3, 0, GrassSprite, {80, -15}},
        {24, 44, GrassSprite, {752, 337}},
    };
    for (const auto& [column, row, sprite, at] : cases) {
        EXPECT_TRUE(DrawTile(column, row));
        EXPECT_EQ(Flaws(sprite, at), 0) << column << ", " << row;
    }
}

TEST_F(Drawing, ShowsPlainFillerJustOffTheMap) {
    for (const MapPoint cell : {MapPoint{-1, 5}, {5, -1}, {64, 5}, {5, 64}, {-1, -1}}) {
        // Moves the origin so that board tile 3, 7 falls on the cell: for -1, 5 the origin is -8,
        // 5.
        OriginX = cell.X - 7;
        OriginY = cell.Y;
        EXPECT_TRUE(DrawTile(3, 7));
        EXPECT_EQ(Flaws(FillerSprite, {96, 41}), 0) << cell.X << ", " << cell.Y;
    }
}

TEST_F(Drawing, AnEmptyOrUnknownCellLeavesTheSurfaceAlone) {
    // Cell 0, 0 is in the catalogue but has nothing to draw, which counts as success; 3, 0 is not
    // in it.
    for (const auto& [cell, found] : {std::pair{MapCell{0, 0}, true}, {MapCell{3, 0}, false}}) {
        LandMap(7, 26) = cell;
        EXPECT_EQ(DrawTile(3, 7), found);
        EXPECT_EQ(DrawCellPreview(board, Sheet(), Mask(), 7, 26), found);
        // The board is not refilled between the two calls, so one count covers both. The empty
        // rectangle contains no pixel, hence all must be untouched.
        EXPECT_EQ(Flaws({}, {}), 0);
    }
}

TEST_F(Drawing, ASelectedTileIsInvertedOnABlackBox) {
    LandMap(7, 26) = CellOf(Land::Forest);
    // The two ends may come in either order on each axis: 9, 26 and 7, 0 span x from 7 to 9 and y
    // from 0 to 26. Each of the false cases misses the cell on one axis only.
    const std::tuple<MapPoint, MapPoint, bool> cases[] = {
        {{7, 26}, {7, 26}, true},  {{9, 26}, {7, 0}, true},  {{0, 30}, {7, 26}, true},
        {{8, 0}, {9, 63}, false},  {{0, 0}, {6, 63}, false}, {{0, 27}, {63, 63}, false},
        {{0, 0}, {63, 25}, false},
    };
    for (const auto& [start, end, inverted] : cases) {
        SelectionStart = start;
        SelectionEnd = end;
        DrawTile(3, 7);
        EXPECT_EQ(Flaws(ForestSprite, {96, 31}, inverted), 0) << start.X << ", " << start.Y;
    }
}

TEST_F(Drawing, ThePreviewIsAtTheCornerAndNeverInverted) {
    SelectionStart = SelectionEnd = {7, 26};
    LandMap(7, 26) = CellOf(Land::Forest);
    // x = 64 is just off the map, where the preview shows filler.
    for (const auto& [x, sprite] : {std::pair{7, ForestSprite}, {64, FillerSprite}}) {
        board.Fill(Untouched);
        EXPECT_TRUE(DrawCellPreview(board, Sheet(), Mask(), x, 26));
        EXPECT_EQ(Flaws(sprite, {0, 0}), 0);
    }
}

TEST_F(Drawing, TheBoardHasNoGapsAndTreesStandInFront) {
    LandMap(7, 26) = CellOf(Land::Forest);
    EXPECT_FALSE(DrawBoard(board, Sheet(), Mask()));
    EXPECT_EQ(CountPixels([](int, int, Colour colour) { return colour == Untouched; }), 0);
    // This pixel belongs to the trees, above the forest's own ground, where the tile two rows up
    // also reaches. It keeps the forest's colour only if that tile is drawn first.
    EXPECT_EQ(board.Row(31 + 5)[96 + 16], Sheet().Row(15 + 5)[32 + 16]);
}

// Only the pixels exactly on the line between two diamonds may go to either of them.
TEST_F(Drawing, ThePickIsItsInverse) {
    OriginX = 3;
    OriginY = 29;
    // Four kinds of land, so that each cell differs from all its neighbours.
    const auto kindOf = [](MapPoint cell) { return std::size_t(cell.X % 2 + cell.Y % 2 * 2); };
    // The order matters: kind k has its sprite at x = 32 * (k + 1) in the sheet, so it gets the
    // colour Black + 1 + k below.
    const std::array lands = {Land::Grassland, Land::DeepSea, Land::Shallows, Land::Wasteland};
    for (int x = 0; x < 64; ++x) {
        for (int y = 0; y < 64; ++y) LandMap(x, y) = CellOf(lands.at(kindOf({x, y})));
    }
    Surface flatColours = Sheet();  // their sprites lie side by side from x = 32
    for (int y = 0; y < 15; ++y) {
        for (int x = 32; x < 160; ++x) {
            if (IsInDiamond(x % 32, y)) flatColours.Row(y)[x] = Black + Colour(x / 32);
        }
    }
    DrawBoard(board, flatColours, Mask());

    const auto isMispicked = [&](int x, int y, Colour colour) {
        const MapPoint cell = view::PickAt(float(x), float(y), ViewOrigin()).Cell;
        // Borders run where x - 2y or x + 2y is a multiple of 32. Pixel 32, 16 gives 0 and 64 and
        // is excused; 40, 16 gives 8 and 72 and must match.
        const bool onLine = (x - 2 * y) % 32 == 0 || (x + 2 * y) % 32 == 0;
        return !onLine && colour != Black + 1 + kindOf(cell);
    };
    EXPECT_EQ(CountPixels(isMispicked), 0);
}

}  // namespace
