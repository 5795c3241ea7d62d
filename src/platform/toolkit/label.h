/*
 * A text placed on a parent control, which can be replaced after construction.
 */
#pragma once

#include <string_view>

#include "platform/toolkit/control.h"

namespace platform {

class Label : public Control {
public:
    Label(Control& parent, Rect bounds, Visibility visibility, std::u16string_view text);

    void SetText(std::u16string_view text);
};

}  // namespace platform
