#pragma once

#include "platform/toolkit/menu.h"

namespace view {

// The window's hidden top-level menu. Its one item is the tool menu, whose choices go to `onTool`.
platform::Menu SystemMenu(std::function<void(std::int16_t index)> onTool);

}  // namespace view
