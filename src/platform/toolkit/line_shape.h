#pragma once

#include "platform/toolkit/picture_box.h"

namespace platform {

// A solid line one pixel wide. It lies over a picture box, cut off at the box's inner area, and
// never touches the back buffer. It starts hidden.
class LineShape : public Control {
public:
    struct Ends {
        float X1;
        float Y1;
        float X2;
        float Y2;
    };

    LineShape(PictureBox& parent, Colour colour, Ends ends);

    // Shows when the picture box is next refreshed.
    void MoveTo(Ends ends);
};

}  // namespace platform
