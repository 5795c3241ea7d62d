/*
 * Composes the tile sheet from the pictures of the other sources and derives its mask shape.
 * LayOut places a list of tiles side by side in a band, so a tile's position in its list decides
 * its cell. Reordering a list therefore moves tiles on the sheet.
 */
#include "sheet.h"

#include "diamond.h"
#include "land.h"
#include "roads.h"
#include "trees.h"

namespace art {
namespace {

constexpr int FlatBand = 0;
constexpr int TallBand = FlatBand + FlatHeight;
// The bands start at rows 0, 15 and 40.
constexpr int RoadBand = TallBand + TallHeight;

void LayOut(Picture& sheet, int band, int cell, const std::vector<Picture>& tiles) {
    for (const Picture& tile : tiles) sheet.Draw(tile, TileWidth * cell++, band);
}

// By tile id: the bends, the junctions, the straights and the crossing.
std::vector<Picture> RoadPieces() {
    // The four edges add up to 15, so taking one away leaves a junction closed on that side.
    constexpr int all = UpperLeft | UpperRight | LowerRight | LowerLeft;
    return {Road(UpperLeft | UpperRight),
            Road(UpperRight | LowerRight),
            Road(LowerRight | LowerLeft),
            Road(LowerLeft | UpperLeft),
            Road(all - UpperLeft),
            Road(all - UpperRight),
            Road(all - LowerRight),
            Road(all - LowerLeft),
            StraightRoad(Along::Y),
            StraightRoad(Along::X),
            Road(all)};
}

}  // namespace

Picture Sheet() {
    // Room for 18 cells across; whatever the bands don't cover stays transparent.
    Picture sheet(576, 496);
    LayOut(sheet, FlatBand, 0,
           {Filler(), Grassland(), DeepSea(), Shallows(), Wasteland(), Commercial(), Sands(),
            Hills(), Mountains(), Polluted(), BadlyPolluted()});
    LayOut(sheet, TallBand, 0, {Grove(), Forest()});
    // Starts at x = 7 * 32 = 224, leaving cells 2 to 6 empty.
    LayOut(
        sheet, TallBand, 7,
        {LevelCrossing(Along::X), LevelCrossing(Along::Y), Overpass(Along::X), Overpass(Along::Y)});
    LayOut(sheet, RoadBand, 0, RoadPieces());
    return sheet;
}

Picture Silhouette(const Picture& picture) {
    Picture shape(picture.Width(), picture.Height());
    for (int y = 0; y < picture.Height(); ++y) {
        for (int x = 0; x < picture.Width(); ++x) {
            // Tests for presence, not colour, so black pixels count too.
            if (picture.At(x, y)) shape.Set(x, y, Black);
        }
    }
    return shape;
}

}  // namespace art
