#include "view/pick.h"

#include <cmath>

#include "render/projection.h"

namespace view {
namespace {

using namespace render;

// The drawing counts its rows from the one that stands on the board's top edge, two further up.
constexpr std::int32_t RowsAboveBoard = 2;

// The board is tiled with boxes the size of a diamond. The two diagonals cut each box into
// quarters of four different diamonds.
struct Quadrant {
    std::u16string_view Word;
    std::int32_t ColumnStep;
    std::int32_t RowStep;
};

constexpr Quadrant Up{u"Up", 0, -1};
constexpr Quadrant Right{u"Right", 1, 0};
constexpr Quadrant Left{u"Left", 0, 0};
constexpr Quadrant Down{u"Down", 0, 1};

Quadrant QuadrantAt(std::int32_t u, std::int32_t v) {
    const bool aboveFalling = 2 * v < u;
    const bool aboveRising = 2 * v + u < DiamondWidth;
    if (aboveFalling) return aboveRising ? Up : Right;
    return aboveRising ? Left : Down;
}

// Halves go to the even neighbour.
std::int32_t Round(float position) {
    return static_cast<std::int32_t>(std::lrint(position));
}

}  // namespace

Pick PickAt(float x, float y, MapPoint origin) {
    const platform::Point pixel{Round(x), Round(y)};
    const std::int32_t box = FloorDiv(pixel.X, DiamondWidth);
    const std::int32_t band = FloorDiv(pixel.Y, DiamondHeight);
    const Quadrant quadrant =
        QuadrantAt(pixel.X - box * DiamondWidth, pixel.Y - band * DiamondHeight);
    const std::int32_t column = box + quadrant.ColumnStep;
    const std::int32_t row = 2 * band + quadrant.RowStep;
    return {pixel, column, row, quadrant.Word, Project(column, row + RowsAboveBoard, origin)};
}

std::array<platform::Point, 4> CornersOf(const Pick& pick) {
    const std::int32_t row = pick.Row + RowsAboveBoard;
    const std::int32_t x = TileLeft(pick.Column, row) + HalfWidth;
    const std::int32_t y = TileBottom(row) - HalfHeight;
    return {{{x - HalfWidth, y}, {x, y - HalfHeight}, {x + HalfWidth, y}, {x, y + HalfHeight}}};
}

}  // namespace view
