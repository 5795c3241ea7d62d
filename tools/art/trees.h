#pragma once

#include "picture.h"

namespace art {

// On their own, without ground or shadow.
Picture SmallTree();
Picture LargeTree();

// The tall tiles.
Picture Grove();
Picture Forest();

}  // namespace art
