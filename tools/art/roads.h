#pragma once

#include "picture.h"

namespace art {

// The edges of a diamond; a set of them is their sum.
enum Edge { UpperLeft = 1, UpperRight = 2, LowerRight = 4, LowerLeft = 8 };

enum class Along { X, Y };

// A flat tile that leads out through `openEdges` and has a kerb on the others.
Picture Road(int openEdges);
Picture StraightRoad(Along road);

// Tall tiles: a road that crosses a railway, and one that passes under a highway.
Picture LevelCrossing(Along road);
Picture Overpass(Along road);

}  // namespace art
