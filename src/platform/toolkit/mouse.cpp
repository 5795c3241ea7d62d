/*
 * Turns the window's pointer events into handler calls for one area, tracking which buttons are
 * down. Outside the area, Move and Press count only while a button is held, and Release answers
 * only for a button that Press recorded.
 */
#include "platform/toolkit/mouse.h"

namespace platform {

void Mouse::Handle(Rect area, MouseHandlers handlers) {
    area_ = area;
    handlers_ = std::move(handlers);
}

void Mouse::Move(Pointer pointer) {
    if (!Reaches(pointer)) return;
    lastMove_ = pointer.Position;
    Report(handlers_.Move, static_cast<Button>(held_), pointer);
}

void Mouse::Press(Button button, Pointer pointer) {
    if (button == 0 || !Reaches(pointer)) return;
    // Comes before the button joins held_, so this Move reports only buttons that were already
    // down.
    if (lastMove_ != pointer.Position) Move(pointer);
    held_ |= button;
    if (button == LeftButton) leftPressedInside_ = area_.Contains(pointer.Position);
    Report(handlers_.Down, button, pointer);
}

void Mouse::Release(Button button, Pointer pointer) {
    // After ReleaseAll, a late real release stops here and raises no second Up.
    if ((held_ & button) == 0) return;
    held_ ^= button;
    Report(handlers_.Up, button, pointer);
    if (button == LeftButton && leftPressedInside_ && area_.Contains(pointer.Position)) {
        handlers_.Click();
    }
}

void Mouse::ReleaseAll() {
    // Cleared first, so the releases below cannot click.
    leftPressedInside_ = false;
    for (const Button button : {LeftButton, RightButton, MiddleButton}) {
        if (lastMove_) Release(button, {*lastMove_});
    }
}

bool Mouse::Reaches(Pointer pointer) const {
    return held_ != 0 || area_.Contains(pointer.Position);
}

void Mouse::Report(const MouseHandler& handler, Button button, Pointer pointer) const {
    // With the area at X 20, a pointer at 15 gives -5.
    handler(button, pointer.Shift, static_cast<float>(pointer.Position.X - area_.X),
            static_cast<float>(pointer.Position.Y - area_.Y));
}

}  // namespace platform
