#include "roads.h"

#include <array>

#include "diamond.h"

namespace art {
namespace {

constexpr int KerbWidth = 4;

// A spot as seen from one edge: how far in from it, and how far along it.
struct FromEdge {
    Edge Side;
    int Depth;
    int Offset;
};

std::array<FromEdge, 4> FromEachEdge(Spot spot) {
    return {{{LowerRight, LastSpot - spot.X, spot.Y},
             {LowerLeft, LastSpot - spot.Y, spot.X},
             {UpperLeft, spot.X, spot.Y},
             {UpperRight, spot.Y, spot.X}}};
}

// The upper of a kerb's two rows of pixels is its top, and has the light.
Colour Kerb(FromEdge at) {
    const bool outerRow = at.Depth < KerbWidth / 2;
    const bool upperEdge = at.Side == UpperLeft || at.Side == UpperRight;
    return outerRow == upperEdge ? Brick.Bright : Brick.Dark;
}

// One dash of the centre line, placed so that the dashes of a long road are evenly spaced.
bool IsOnDash(FromEdge at) {
    return at.Offset / 2 == 7 && at.Depth >= 4 && at.Depth < 12;
}

Colour Tarmac(Spot spot) {
    const int grain = (spot.X * spot.X * 7 + spot.Y * 13 + spot.X * spot.Y) % 19;
    if (grain == 0) return Asphalt.Light;
    return grain == 1 ? Asphalt.Dark : Asphalt.Base;
}

Colour RoadAt(Spot spot, int openEdges) {
    for (const FromEdge at : FromEachEdge(spot)) {
        const bool open = (openEdges & at.Side) != 0;
        if (!open && at.Depth < KerbWidth) return Kerb(at);
        if (open && IsOnDash(at)) return Asphalt.Bright;
    }
    return Tarmac(spot);
}

// Paints something that lies across a road, as if the road ran along x.
Picture Across(Along road, Pixel (*paint)(Spot)) {
    return Diamond([=](Spot spot) {
        return paint(road == Along::X ? spot : Spot{spot.Y, spot.X});
    });
}

Pixel Track(Spot spot) {
    const int line = spot.X / 2;
    if (line < 4 || line > 11) return {};
    if (line == 5 || line == 10) return Snow.Base;
    return spot.Y / 4 % 2 == 0 ? Bark.Base : Bark.Deep;
}

bool IsUnderDeck(Spot spot) {
    return spot.X >= 6 && spot.X < 26;
}

Pixel Deck(Spot spot) {
    if (!IsUnderDeck(spot)) return {};
    if (spot.X < 8 || spot.X >= 24) return Snow.Light;
    return spot.X / 2 == 7 && spot.Y / 8 % 2 == 0 ? Sand.Base : Rock.Base;
}

Pixel DeckSide(Spot spot) {
    return IsUnderDeck(spot) ? Pixel{Rock.Dark} : Pixel{};
}

Pixel DeckShadow(Spot spot) {
    return IsUnderDeck(spot) ? Pixel{Asphalt.Deep} : Pixel{};
}

// The piers stand on the kerbs, so the road runs clear between them.
Pixel Piers(Spot spot) {
    const bool onKerb = spot.Y < KerbWidth || spot.Y > LastSpot - KerbWidth;
    return IsUnderDeck(spot) && onKerb ? Pixel{Rock.Light} : Pixel{};
}

}  // namespace

Picture Road(int openEdges) {
    return Diamond([=](Spot spot) { return RoadAt(spot, openEdges); });
}

Picture StraightRoad(Along road) {
    return Road(road == Along::X ? UpperLeft | LowerRight : UpperRight | LowerLeft);
}

Picture LevelCrossing(Along road) {
    const Picture sign = Sketch(Sand, Rock, R"(
*   +
 a a
  +
 a a
+ e -
  d
 -d-
  d
  d
  d
 cba
)");
    Picture ground = StraightRoad(road);
    ground.Draw(Across(road, Track), 0, 0);
    Picture tile = Tall(ground);
    tile.Draw(sign, 2, 7);
    tile.Draw(sign, 25, 7);
    return tile;
}

Picture Overpass(Along road) {
    constexpr int groundTop = TallHeight - FlatHeight;
    constexpr int deckTop = 2;
    Picture tile = Tall(StraightRoad(road));
    tile.Draw(Across(road, DeckShadow), 0, groundTop);
    for (int top = groundTop; top > deckTop; --top) {
        tile.Draw(Across(road, top > deckTop + 2 ? Piers : DeckSide), 0, top);
    }
    tile.Draw(Across(road, Deck), 0, deckTop);
    return tile;
}

}  // namespace art
