#pragma once

#include "picture.h"

namespace art {

// Every tile, at the place that its catalogue row gives.
Picture Sheet();

// Black wherever `picture` is not transparent.
Picture Silhouette(const Picture& picture);

}  // namespace art
