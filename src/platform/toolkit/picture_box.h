#pragma once

#include <string_view>

#include "platform/surface.h"
#include "platform/toolkit/control.h"

namespace platform {

// The desktop's colour for the backgrounds of documents and lists.
Colour WindowBackgroundColour();

// A flat border is one pixel wide, in the desktop's colour for window text.
enum class Border { None, Flat };

// Shows a back buffer that fills its inner area and keeps what was drawn on it.
class PictureBox : public Control {
public:
    struct Properties {
        Rect Bounds;  // with the border
        Visibility Visible;
        Border Frame;
        Colour BackColour;
        std::string_view Picture = {};  // a bitmap resource to start with, at the top left
    };

    PictureBox(Control& parent, const Properties& properties);

    // Where the back buffer lies in the form's client area.
    Rect InnerArea() const;

    Surface& DeviceContext();
    void Clear();
    // Shows the back buffer, and the lines over it, at once.
    void Refresh();

private:
    Colour backColour_;
};

}  // namespace platform
