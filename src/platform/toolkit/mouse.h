#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "platform/geometry.h"
#include "platform/toolkit/keyboard.h"

namespace platform {

// One button, or in a move the sum of those that are held.
using Button = std::int16_t;
inline constexpr Button LeftButton = 1;
inline constexpr Button RightButton = 2;
inline constexpr Button MiddleButton = 4;

// x and y are whole pixels, counted from the corner of the area that has the mouse.
using MouseHandler = std::function<void(Button button, ShiftState shift, float x, float y)>;

// - A Down always happens where the last Move was. A double click is two plain clicks.
// - While a button pressed in the area is held, everything is reported from outside it too.
// - Each Down has one Up: when the button is let go, or earlier if a menu opens or the window
//   leaves the screen, since the real release then goes elsewhere. Except on X11, a window that
//   loses the keyboard counts as having left.
// - Click follows the Up of the left button, if it was both pressed and released in the area.
struct MouseHandlers {
    MouseHandler Down;
    MouseHandler Move;
    MouseHandler Up;
    std::function<void()> Click;
};

struct Pointer {
    Point Position;  // in the window
    ShiftState Shift = 0;
};

// Keeps the promises of MouseHandlers for one area of the window.
class Mouse {
public:
    void Handle(Rect area, MouseHandlers handlers);

    void Move(Pointer pointer);
    void Press(Button button, Pointer pointer);
    void Release(Button button, Pointer pointer);
    // Lets go of every button, with no click.
    void ReleaseAll();

private:
    bool Reaches(Pointer pointer) const;
    void Report(const MouseHandler& handler, Button button, Pointer pointer) const;

    Rect area_;
    MouseHandlers handlers_;
    std::optional<Point> lastMove_;
    int held_ = 0;  // a sum of buttons
    bool leftPressedInside_ = false;
};

}  // namespace platform
