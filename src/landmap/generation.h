#pragma once

#include <functional>

#include "landmap/land_map.h"

namespace landmap {

// Gives the next value in [0, 1).
using RandomSource = std::function<float()>;

// Overwrites every played cell: forest at small y, then open land crossed by a road, then the sea.
// Each column takes one draw per cell, then one for the coast and one for the forest edge, whatever
// they decide, so the k-th land of a sequence is always the same.
void FillWithLand(LandGrid& map, const RandomSource& random);

}  // namespace landmap
