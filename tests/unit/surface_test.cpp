/*
 * Checks BitBlt on small surfaces: how four raster operations combine source and target pixels,
 * and how a blit that reaches over an edge of either surface is clipped.
 */
#include "platform/surface.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform;

TEST(BitBlt, CombinesEveryPixelOfAWideRow) {
    const std::pair<RasterOp, Colour> cases[] = {{SRCCOPY, Rgb(0xFF, 0x00, 0x3C)},
                                                 {SRCAND, Rgb(0xF0, 0x00, 0x0C)},
                                                 {SRCINVERT, Rgb(0x0F, 0xF0, 0x33)},
                                                 {NOTSRCCOPY, Rgb(0x00, 0xFF, 0xC3)}};
    for (const auto& [operation, expected] : cases) {
        // The blit covers 70 of the 71 pixels, so the last one shows whether it stops at its
        // width. SRCAND, for instance, gives 0xF0 & 0xFF, 0xF0 & 0x00 and 0x0F & 0x3C, hence
        // (0xF0, 0x00, 0x0C).
        Surface target(71, 1, Rgb(0xF0, 0xF0, 0x0F));
        BitBlt(target, 0, 0, 70, 1, Surface(71, 1, Rgb(0xFF, 0x00, 0x3C)), 0, 0, operation);
        EXPECT_EQ(std::count(target.Row(0), target.Row(0) + 70, expected), 70) << operation;
        EXPECT_EQ(target.Row(0)[70], Rgb(0xF0, 0xF0, 0x0F));
    }
}

// Blits 3 × 3 from the letters a to i onto 3 × 3 dots, and reads the target row by row.
std::string Blit(int left, int top, int sourceX, int sourceY) {
    Surface source(3, 3, 0);
    Surface target(3, 3, '.');
    std::ranges::copy(std::string("abcdefghi"), source.Row(0));
    BitBlt(target, left, top, 3, 3, source, sourceX, sourceY, SRCCOPY);
    // Relies on rows that lie directly behind one another, as does the copy of nine letters into
    // row 0. Row(3) is the end of the last row.
    return {target.Row(0), target.Row(3)};
}

TEST(BitBlt, ClipsAgainstBothSurfaces) {
    // Moving the target corner out by (-1, -2) skips one source column and two rows, so "hi" lands
    // in the top left corner.
    EXPECT_EQ(Blit(-1, -2, 0, 0), "hi.......");
    EXPECT_EQ(Blit(2, 1, 0, 0), ".....a..d");
    EXPECT_EQ(Blit(0, 0, 1, 2), "hi.......");
    EXPECT_EQ(Blit(0, 0, -2, -1), ".....a..d");
    EXPECT_EQ(Blit(3, 0, 0, 0), ".........");
    EXPECT_EQ(Blit(0, -9, 0, 0), ".........");
}

}  // namespace
