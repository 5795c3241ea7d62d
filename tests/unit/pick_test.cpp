/*
 * Checks how PickAt turns a board position into a quadrant and a cell, and what CursorText and
 * CornersOf make of the result.
 */
#include "view/pick.h"

#include <gtest/gtest.h>

#include "common.h"
#include "view/diagnostics.h"

namespace {

using platform::Point;

constexpr MapPoint Origin{0, 26};

TEST(Pick, TheDiagonalsOfABoxDecide) {
    // Offsets into a box whose corner is at 64, 32. A point exactly on an upper diagonal, such as
    // 2, 1 or 30, 1, belongs to the side and not to Up.
    const std::pair<std::u16string_view, std::vector<Point>> cases[] = {
        {u"Up", {{16, 0}, {31, 0}, {15, 7}, {17, 7}}},
        {u"Right", {{18, 7}, {30, 1}, {31, 8}, {31, 15}}},
        {u"Left", {{0, 0}, {14, 7}, {2, 1}, {0, 8}, {0, 15}}},
        {u"Down", {{16, 8}, {16, 15}}},
    };
    for (const auto& [word, places] : cases) {
        for (const auto [u, v] : places) {
            EXPECT_EQ(view::PickAt(float(64 + u), float(32 + v), Origin).Quadrant, word)
                << u << ", " << v;
        }
    }
}

TEST(Pick, WorksOnTheBoardAndOffIt) {
    // In the second case both halves round to the even number, 99.5 to 100 and 60.5 to 60, so the
    // text equals that of the first.
    const std::tuple<float, float, std::u16string, Point> cases[] = {
        {100, 60, u"(100,60)3,4\r\n(3,6)Left\r\n(7,27)", {96, 56}},
        {99.5, 60.5, u"(100,60)3,4\r\n(3,6)Left\r\n(7,27)", {96, 56}},
        {16, 3, u"(16,3)0,0\r\n(0,-1)Up\r\n(1,26)", {16, 0}},
        {-1, -1, u"(-1,-1)0,0\r\n(0,-2)Right\r\n(0,26)", {0, -8}},
        {-40, -20, u"(-40,-20)-1,-1\r\n(-2,-3)Down\r\n(-2,27)", {-48, -16}},
    };
    for (const auto& [x, y, text, centre] : cases) {
        const view::Pick pick = view::PickAt(x, y, Origin);
        EXPECT_EQ(view::CursorText(pick), text);
        const auto [o, m] = centre;
        // Left, top, right and bottom: centre 96, 56 gives 80, 56, then 96, 48, then 112, 56 and
        // 96, 64.
        const std::array<Point, 4> corners = {{{o - 16, m}, {o, m - 8}, {o + 16, m}, {o, m + 8}}};
        EXPECT_EQ(view::CornersOf(pick), corners) << x << ", " << y;
    }
}

}  // namespace
