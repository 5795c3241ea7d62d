#include "landmap/generation.h"

namespace landmap {
namespace {

struct DrawRange {
    int Last;  // it begins after the range before it
    Land Kind;
};

// clang-format off
constexpr auto OpenLand = std::to_array<DrawRange>({
    {  2, Land::Wasteland},
    {  5, Land::Sand},
    {  8, Land::Hills},
    { 11, Land::Mountains},
    { 13, Land::Polluted},
    { 14, Land::BadlyPolluted},
    { 15, Land::Grove},
    { 17, Land::Shallows},
    {259, Land::Grassland},
});
// clang-format on

constexpr int RoadY = 15;
constexpr int ShallowsWidth = 3;
constexpr int LeastForestEdge = 1;  // there is no greatest: the forest may grow past the road
constexpr int LeastCoastLine = 44;
constexpr int GreatestCoastLine = 61;

// Two values of y that wander from each column to the next.
struct Borders {
    int ForestEdge = 10;
    int CoastLine = 56;
};

// 0 to count - 1. The product is formed in double precision, where it is exact.
int Draw(const RandomSource& random, int count) {
    return static_cast<int>(static_cast<double>(random()) * count);
}

Land DrawOpenLand(const RandomSource& random) {
    const int draw = Draw(random, OpenLand.back().Last + 1);
    return std::ranges::lower_bound(OpenLand, draw, {}, &DrawRange::Last)->Kind;
}

MapCell CellAt(int y, Borders borders, Land drawn) {
    if (y == RoadY) return RoadAlongX;
    if (y == borders.ForestEdge) return CellOf(Land::Grove);
    if (y < borders.ForestEdge) return CellOf(Land::Forest);
    if (y > borders.CoastLine + ShallowsWidth) return CellOf(Land::DeepSea);
    if (y > borders.CoastLine) return CellOf(Land::Shallows);
    return CellOf(drawn);
}

Borders Wander(Borders borders, const RandomSource& random) {
    const int coastStep = Draw(random, 3) - 1;
    const int edgeStep = Draw(random, 3) - 1;
    return {
        .ForestEdge = std::max(borders.ForestEdge + edgeStep, LeastForestEdge),
        .CoastLine = std::clamp(borders.CoastLine + coastStep, LeastCoastLine, GreatestCoastLine),
    };
}

}  // namespace

void FillWithLand(LandGrid& map, const RandomSource& random) {
    Borders borders;
    for (int x = 0; x < MapSize; ++x) {
        for (int y = 0; y < MapSize; ++y) map(x, y) = CellAt(y, borders, DrawOpenLand(random));
        borders = Wander(borders, random);
    }
}

}  // namespace landmap
