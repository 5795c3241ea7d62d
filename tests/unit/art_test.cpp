/*
 * Checks the picture resources by their header bytes and by their pixels. The header tests decode
 * fields straight from the loaded bytes with Number. The pixel tests load the tile catalogue and
 * look up mask and sheet at the source rectangle of each tile, where black in the mask means
 * opaque and white transparent.
 */
#include <gtest/gtest.h>

#include "catalogue/catalogue.h"
#include "common.h"

namespace {

using platform::Black;
using platform::White;

// Reads a little-endian number, highest byte first: the bytes 0x40, 0x02 give 0x02 << 8 | 0x40 =
// 576.
int Number(std::string_view bytes, std::size_t at, std::size_t size) {
    int number = 0;
    while (size > 0) number = number << 8 | static_cast<unsigned char>(bytes.at(at + --size));
    return number;
}

TEST(Art, BitmapsAreUncompressedBottomUpWithAFullPalette) {
    for (const char* name : {"sheet.bmp", "mask.bmp"}) {
        SCOPED_TRACE(name);
        const std::string_view file = platform::LoadResource(name);
        // 1,078 bytes of headers and palette plus 576 * 496 pixels of one byte each.
        EXPECT_EQ(file.size(), 286'774U);
        EXPECT_EQ(file.substr(0, 2), "BM");
        EXPECT_EQ(Number(file, 10, 4), 14 + 40 + 256 * 4);  // where the pixels start
        EXPECT_EQ(Number(file, 18, 4), 576);
        EXPECT_EQ(Number(file, 22, 4), 496);  // positive: bottom-up
        EXPECT_EQ(Number(file, 28, 2), 8);
        EXPECT_EQ(Number(file, 30, 4), 0);  // compression
    }
}

TEST(Art, IconHasThreeSizes) {
    const std::string_view file = platform::LoadResource("quorvel.ico");
    ASSERT_EQ(Number(file, 4, 2), 3);
    // The entries follow a 6-byte header, 16 bytes each, and begin with width and height.
    for (std::size_t entry = 6; const int size : {16, 32, 48}) {
        EXPECT_EQ(Number(file, entry, 1), size);
        EXPECT_EQ(Number(file, entry + 1, 1), size);
        entry += 16;
    }
}

void ForEachPixelOfEachTile(auto check) {
    basMain::LoadTileCatalogue();
    for (const TileRecord& tile : basMain::TileCatalogue) {
        for (int y = 0; y < tile.Height; ++y) {
            // The first failure ends all further checks, so a spoiled sheet gives one report and
            // not thousands.
            for (int x = 0; x < tile.Width && !testing::Test::HasFailure(); ++x) {
                SCOPED_TRACE(testing::Message() << "tile " << tile.Category << "/" << tile.TileId
                                                << " at " << x << ", " << y);
                check(tile, x, y, Mask().Row(tile.SourceY + y)[tile.SourceX + x],
                      Sheet().Row(tile.SourceY + y)[tile.SourceX + x]);
            }
        }
    }
}

TEST(Art, EveryPixelIsOpaqueOrCleanlyTransparent) {
    ForEachPixelOfEachTile([](const TileRecord&, int, int, auto mask, auto sprite) {
        EXPECT_TRUE(mask == Black || (mask == White && sprite == Black));
    });
}

TEST(Art, EveryTileStandsOnTheExactDiamond) {
    ForEachPixelOfEachTile([](const TileRecord& tile, int x, int y, auto mask, auto) {
        const bool highway = tile.Height == 25 && tile.SourceY == 0;  // has no picture of its own
        // The ground is the lowest 15 rows: in a tile of height 25, row 10 is ground row 0 and the
        // rows above are negative.
        const int groundY = y - (tile.Height - 15);
        const bool roomForObject = tile.Height == 25 && groundY < 7;
        if (highway || (roomForObject && !IsInDiamond(x, groundY))) return;
        EXPECT_EQ(mask == Black, IsInDiamond(x, groundY));
    });
}

}  // namespace
