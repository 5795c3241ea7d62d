#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/toolkit/control.h"

namespace platform {

// An entry of a menu; one with items of its own opens them. The caption "-" is a separator.
struct Menu {
    std::int16_t Index = 0;
    std::u16string Caption = {};
    Visibility Visible = Visibility::Shown;
    std::vector<Menu> Items = {};
    // Raised with the index of whichever of `Items` is chosen.
    std::function<void(std::int16_t index)> OnItemClick = {};
};

}  // namespace platform
