#pragma once

#include <vector>

#include "picture.h"

namespace art {

// A tree on a block of land, at 16, 32 and 48 pixels.
std::vector<Picture> IconImages();

}  // namespace art
