#pragma once

#include <cstdint>
#include <optional>

#include "app/map_point.h"
#include "platform/toolkit/keyboard.h"

namespace view {

enum class Scroll : std::int32_t { None = 0, Up = 1, Right = 3, Down = 5, Left = 7 };

// The direction of an arrow key; nothing for any other key.
std::optional<Scroll> ScrollOf(platform::Key key);

// The origin one step on, or the same origin once the view has reached its bound.
MapPoint Scrolled(MapPoint origin, Scroll direction);

}  // namespace view
