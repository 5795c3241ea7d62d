/*
 * Checks how the tile catalogue is parsed, loaded and searched. Parse hands text straight to
 * AppendRows, so that column handling and error messages can be tried on made-up rows. Other tests
 * fill the global TileCatalogue with LoadTileCatalogue and compare its records, indices and source
 * rectangles. Bad rows and resources end the whole program, so those cases are death tests.
 */
#include "catalogue/catalogue.h"

#include <gtest/gtest.h>

#include <array>

#include "catalogue/rows.h"
#include "landmap/map_cell.h"
#include "platform/resources.h"

namespace {

using basMain::TileCatalogue;

std::vector<TileRecord> Parse(const std::u16string& text) {
    std::vector<TileRecord> records;
    catalogue::AppendRows(records, 10001, text);
    return records;
}

TEST(Catalogue, HoldsFortyRecordsHoweverOftenItIsLoaded) {
    basMain::LoadTileCatalogue();
    // The second load must replace the records; if it appended them, the count would exceed 40.
    basMain::LoadTileCatalogue();
    ASSERT_EQ(TileCatalogue.size(), 40U);
    const std::pair<std::size_t, TileRecord> samples[] = {
        {0, {}},
        {1, {0, 0, u"ブロック", 0, 0, 0, 0, 32, 15}},
        {2, {1, 1, u"草原", 0, 0, 32, 0, 32, 15}},
        {11, {1, 10, u"汚染", 0, 0, 288, 0, 32, 15}},
        {23, {2, 9, u"道路", 0, 0, 288, 40, 32, 15, 15, 2, 0, 10, 10, 1, 0, 1}},
        {26, {2, 21, u"高速道路", 0, 0, 32, 0, 32, 25, 24, 4, 0, 20, 15, 2, 0, 2}},
        {39, {2, 93, u"立体交差", 0, 0, 320, 15, 32, 25, 24, 4, 0, 20, 15, 2, 0, 2}},
    };
    for (const auto& [index, record] : samples) EXPECT_EQ(TileCatalogue[index], record) << index;
}

TEST(Catalogue, GivesEachLandItsOwnPicture) {
    basMain::LoadTileCatalogue();
    using enum Land;
    // Source x, source y and height.
    const std::pair<Land, std::array<int, 3>> pictures[] = {
        {Grassland, {32, 0, 15}},  {Grove, {0, 15, 25}},          {Forest, {32, 15, 25}},
        {Wasteland, {128, 0, 15}}, {Sand, {192, 0, 15}},          {Hills, {224, 0, 15}},
        {Mountains, {256, 0, 15}}, {Shallows, {96, 0, 15}},       {DeepSea, {64, 0, 15}},
        {Polluted, {288, 0, 15}},  {BadlyPolluted, {320, 0, 15}}, {Commercial, {160, 0, 15}},
    };
    for (const auto& [land, picture] : pictures) {
        const auto [category, id] = CellOf(land);
        // FindTile gives -1 for an unknown key, which the cast turns into a huge index, so that
        // at() throws.
        const TileRecord& tile = TileCatalogue.at(std::size_t(basMain::FindTile(category, id)));
        EXPECT_EQ((std::array<int, 3>{tile.SourceX, tile.SourceY, tile.Height}), picture) << id;
    }
}

TEST(Catalogue, FindsTheLowestIndexOfAKey) {
    basMain::LoadTileCatalogue();
    // Category, id and expected index. Records 0 and 1 share the key 0, 0 and the lower index
    // wins; -1 means that no record has the key.
    const std::int16_t cases[][3] = {{0, 0, 0},   {1, 1, 2},   {1, 12, 13}, {2, 0, 14},
                                     {2, 20, 25}, {2, 93, 39}, {1, 0, -1},  {1, 13, -1},
                                     {2, 11, -1}, {0, 1, -1},  {3, 0, -1}};
    for (const auto& [category, id, index] : cases) {
        EXPECT_EQ(basMain::FindTile(category, id), index) << category << ", " << id;
    }
}

TEST(Catalogue, CarriesTheRailwayRows) {
    const auto rows = Parse(platform::LoadStringResource(10003));
    ASSERT_EQ(rows.size(), 11U);
    EXPECT_EQ(rows[10],
              (TileRecord{3, 93, u"駅", 1, 0, 1, 96, 96, 32, 32, 1000, 0, 16, 2, 10, 5, 3}));
}

TEST(Catalogue, SkipsCommentsAndReadsEachColumnIntoItsMember) {
    // Numbers are rounded to the nearest whole, 4.6 to 5 and 6.4 to 6, and 001 reads as 1. Blanks
    // around the name go, a semicolon inside it starts no comment, and whatever follows the
    // seventeenth column is ignored.
    const std::vector<TileRecord> expected = {
        {1, 10, u"a; b", 3, -4, 5, 6, 7, 8, 9, 100'000, -100'000, 12, 13, 14, 15, 32767}};
    EXPECT_EQ(Parse(u"  ; a comment\r\n   \r\n"
                    u" 001,010, a; b ,3,  -4,4.6,6.4,7,8,9,100000,-100000,12,13,14,15,32767,x\r\n"),
              expected);
}

TEST(CatalogueDeathTest, AMalformedRowEndsTheProgramWithOneLine) {
    // Columns count from 0, so an x in the sixth place is column 5. The limits differ by column:
    // 32768 is one more than 16 bits hold, and -2147483649 one less than 32 bits hold.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"1,1,a,0,0,0,0,0,0,0,0,0,0,0,0,0", "too few columns"},
        {u"1,1,a,0,0,x,0,0,0,0,0,0,0,0,0,0,0", "column 5 is not a number"},
        {u"1,,a,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "column 1 is not a number"},
        {u"1,1-2,a,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "column 1 is not a number"},
        {u"32768,1,a,0,0,0,0,0,0,0,0,0,0,0,0,0,0", "column 0 is out of range"},
        {u"1,1,a,0,0,0,0,0,0,0,-2147483649,0,0,0,0,0,0", "column 10 is out of range"},
    };
    for (const auto& [row, problem] : cases) {
        // The comment line in front counts as a row, which makes the bad one row 2. The anchors
        // ensure that nothing else is printed.
        EXPECT_EXIT(Parse(u";\r\n" + row), testing::ExitedWithCode(1),
                    "^quorvel: resource 10001: row 2: " + problem + "\n$");
    }
}

TEST(CatalogueDeathTest, SoDoesAMissingOrUnreadableResource) {
    const testing::ExitedWithCode failure(1);
    EXPECT_EXIT(platform::LoadStringResource(10004), failure, "10004.txt: missing");
    EXPECT_EXIT(platform::LoadBitmapResource("10000.txt"), failure, "not a readable bitmap");
}

}  // namespace
