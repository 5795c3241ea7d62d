/*
 * Checks the land generator, the random source and the text form of a map. Generate feeds
 * FillWithLand fixed values in place of random ones, and Column turns one map column into letters,
 * so that expected landscapes can be read as pictures. FillWithLand takes 66 draws for each x: 64
 * for the cells, then one each for the step of the coast and of the forest's edge.
 */
#include "landmap/generation.h"

#include <gtest/gtest.h>

#include <cmath>

#include "common.h"
#include "landmap/map_text.h"
#include "platform/random.h"

namespace {

constexpr float Back = 0.0F;
constexpr float Stay = 0.5F;
constexpr float Forward = 0.9F;
constexpr float Grass = 0.5F;

// A land whose cells all draw the same value, and whose borders take the same step every time.
LandGrid Generate(float cell, float coastStep, float edgeStep) {
    LandGrid map;
    int draws = 0;
    landmap::FillWithLand(map, [&] {
        // Draw 130, for example, is 130 % 66 = 64, the coast step of column x = 1.
        const int inColumn = draws++ % 66;
        return inColumn < 64 ? cell : inColumn == 64 ? coastStep : edgeStep;
    });
    EXPECT_EQ(draws, 4224);
    return map;
}

// Forest, grove, grassland, shallows, deep sea and the road, from y = 0 to 63.
std::string Column(const LandGrid& map, int x) {
    std::string text;
    for (int y = 0; y < 64; ++y) {
        // The road shares tile id 9 with the deep sea and differs in category, so it has to be
        // recognised before the id picks a letter.
        text += map(x, y) == MapCell{2, 9} ? '=' : "?.gF????sD???"[map(x, y).TileId];
    }
    return text;
}

TEST(Generation, BordersWanderWithinTheirLimits) {
    // With Back the deep sea starts one cell earlier in each column, at 60 for x = 0 and 55 for x
    // = 5, but no earlier than 48, as x = 20 shows. With Forward the forest grows from 10 cells to
    // 15 at x = 5, passes behind the road and covers the sea.
    const std::tuple<float, float, int, std::string> cases[] = {
        {Back, Forward, 0, "FFFFFFFFFFg....=.........................................sssDDDD"},
        {Back, Forward, 1, "FFFFFFFFFFFg...=........................................sssDDDDD"},
        {Back, Forward, 5, "FFFFFFFFFFFFFFF=....................................sssDDDDDDDDD"},
        {Back, Forward, 20, "FFFFFFFFFFFFFFF=FFFFFFFFFFFFFFg..............sssDDDDDDDDDDDDDDDD"},
        {Back, Forward, 40, "FFFFFFFFFFFFFFF=FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFgDDDDDDDDDDDDD"},
        {Back, Forward, 63, "FFFFFFFFFFFFFFF=FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF"},
        {Forward, Back, 4, "FFFFFFg........=.............................................sss"},
        {Forward, Back, 63, "Fg.............=..............................................ss"},
        {Stay, Stay, 63, "FFFFFFFFFFg....=.........................................sssDDDD"},
    };
    for (const auto& [coastStep, edgeStep, x, column] : cases) {
        EXPECT_EQ(Column(Generate(Grass, coastStep, edgeStep), x), column) << "x = " << x;
    }
}

TEST(Generation, EachDrawGivesItsKindOfLand) {
    const std::int16_t ids[] = {4, 4, 4, 5, 5, 5, 6, 6, 6, 7, 7, 7, 10, 10, 11, 2, 8, 8};
    for (int draw = 0; draw < 260; ++draw) {
        const MapCell expected{1, draw < 18 ? ids[draw] : std::int16_t{1}};
        // Aims at the middle of each 260th, so rounding cannot tip a value into its neighbour:
        // draw 15 gives 15.5 / 260, about 0.06, and id 2.
        const float value = (static_cast<float>(draw) + 0.5F) / 260;
        EXPECT_EQ(Generate(value, Stay, Stay)(7, 30), expected) << draw;
    }
}

TEST(Generation, DrawsColumnByColumn) {
    LandGrid map;
    int draws = 0;
    // Only draw 218 is 0, and it must end up in cell 3, 20. Any other order of draws would put the
    // wasteland elsewhere.
    landmap::FillWithLand(map, [&] { return draws++ == 3 * 66 + 20 ? 0.0F : Grass; });
    EXPECT_EQ(map(3, 20), CellOf(Land::Wasteland));
}

// Needs a generator from which nothing in this process has drawn before. Scaling by 2^24 turns the
// fraction back into the top 24 bits: about 0.8147 becomes 13668795.
TEST(Random, StartsTheSameOnEveryRun) {
    // The first two outputs of the Mersenne Twister with its default seed.
    EXPECT_EQ(std::ldexp(platform::NextRandom(), 24), 3499211612U >> 8);
    EXPECT_EQ(std::ldexp(platform::NextRandom(), 24), 581869302U >> 8);
}

TEST(MapText, ShowsTileIdsInHexadecimalWithTheEmptyRim) {
    LandGrid map = Generate(Grass, Stay, Stay);
    map(1, 15) = CellOf(Land::Commercial);
    // Tile ids 9, 12 and 62 times 9 again, then a 0 for the rim beyond x = 63.
    const std::u16string road = std::u16string(u"9C") + std::u16string(62, u'9') + u"0";
    EXPECT_EQ(landmap::RowTexts(map, 15), std::vector{road});

    // -1 asks for all rows, which adds a 65th for the rim beyond y = 63.
    const auto all = landmap::RowTexts(map, -1);
    ASSERT_EQ(all.size(), 65U);
    EXPECT_EQ(all[15], road);
    EXPECT_EQ(all[64], std::u16string(65, u'0'));
}

}  // namespace
