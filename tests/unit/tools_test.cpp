/*
 * Runs the land tools over single cells and compares what they write with a table of expected ids.
 * Cells of another category must be left alone, and a tool that has no rules clears the cell.
 */
#include "landmap/tools.h"

#include <gtest/gtest.h>

#include "common.h"

namespace {

// What becomes of the land ids 1 to 12; 0 where nothing is written.
const std::pair<ToolCode, std::vector<int>> Results[] = {
    {ToolCode{1}, {0, 5, 2, 5, 1, 4, 0, 4, 0, 4, 10, 1}},
    {ToolCode{2}, {12, 5, 2, 5, 1, 4, 0, 4, 0, 4, 10, 0}},
    {ToolCode{21}, {4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}},
};

TEST(Tools, ChangeEachKindOfLandByTheirRules) {
    for (const auto& [tool, expected] : Results) {
        std::vector<int> ids;
        for (std::int16_t id = 1; id <= 12; ++id) {
            // Develop returns nothing where no rule applies; that becomes id 0, as in the table.
            // Under tool 1, id 2 turns into 5 while id 1 stays untouched.
            const MapCell cell = landmap::Develop({1, id}, tool).value_or(MapCell{1, 0});
            EXPECT_EQ(cell.Category, 1);
            ids.push_back(cell.TileId);
        }
        EXPECT_EQ(ids, expected);
    }
}

TEST(Tools, LeaveWhatIsNotLand) {
    for (const auto& [tool, expected] : Results) {
        // Ids 1 and 4 do change in category 1, so here it is the category that has to stop the
        // tool.
        for (const MapCell cell : {MapCell{2, 9}, {2, 1}, {2, 4}, {0, 0}}) {
            EXPECT_EQ(landmap::Develop(cell, tool), std::nullopt);
        }
    }
}

TEST(Tools, OneWithoutRulesEmptiesTheCell) {
    EXPECT_EQ(landmap::Develop({1, 3}, ToolCode::None), MapCell{});
}

}  // namespace
