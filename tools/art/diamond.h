#pragma once

#include <functional>

#include "picture.h"

namespace art {

inline constexpr int TileWidth = 32;
inline constexpr int FlatHeight = 15;
inline constexpr int TallHeight = 25;

// A place on a tile's ground, along map x (to the lower right) and map y (to the lower left).
// Each runs from 0 to 31; a band four wide is a line two pixels thick.
struct Spot {
    int X;
    int Y;
};

inline constexpr int LastSpot = 31;

// A flat tile that has the colour of `paint` at each pixel of its diamond.
Picture Diamond(const std::function<Pixel(Spot)>& paint);

// A tall tile with nothing on its ground yet.
Picture Tall(const Picture& ground);

}  // namespace art
