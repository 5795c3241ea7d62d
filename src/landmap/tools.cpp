#include "landmap/tools.h"

#include <algorithm>
#include <array>

namespace landmap {
namespace {

using enum Land;

constexpr std::array Tools = {ToolCode::Residential, ToolCode::Commercial, ToolCode::Demolish};

struct Rule {
    Land From;
    std::array<std::optional<Land>, Tools.size()> To;
};

constexpr std::nullopt_t Stays = std::nullopt;

// clang-format off
constexpr auto Rules = std::to_array<Rule>({
    //               residential  commercial  demolish
    {Grassland,     {Stays,       Commercial, Wasteland}},
    {Grove,         {Sand,        Sand,       Stays}},
    {Forest,        {Grove,       Grove,      Stays}},
    {Wasteland,     {Sand,        Sand,       Stays}},
    {Sand,          {Grassland,   Grassland,  Stays}},
    {Hills,         {Wasteland,   Wasteland,  Stays}},
    {Mountains,     {Stays,       Stays,      Stays}},
    {Shallows,      {Wasteland,   Wasteland,  Stays}},
    {DeepSea,       {Stays,       Stays,      Stays}},
    {Polluted,      {Wasteland,   Wasteland,  Stays}},
    {BadlyPolluted, {Polluted,    Polluted,   Stays}},
    {Commercial,    {Grassland,   Stays,      Wasteland}},
});
// clang-format on

}  // namespace

std::optional<MapCell> Develop(MapCell cell, ToolCode tool) {
    const auto column = static_cast<std::size_t>(std::ranges::find(Tools, tool) - Tools.begin());
    // A tool without rules empties the cell. The player has one only before the first play, when
    // every cell is empty anyway.
    if (column == Tools.size()) return MapCell{};

    for (const Rule& rule : Rules) {
        if (cell == CellOf(rule.From) && rule.To[column]) return CellOf(*rule.To[column]);
    }
    return std::nullopt;
}

}  // namespace landmap
