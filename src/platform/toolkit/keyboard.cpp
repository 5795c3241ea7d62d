#include "platform/toolkit/keyboard.h"

namespace platform {

void Keyboard::Handle(KeyHandlers handlers) {
    handlers_ = std::move(handlers);
}

void Keyboard::Press(Key key, ShiftState shift) {
    held_.insert(key);
    handlers_.Down(key, shift);
}

void Keyboard::Repeat(Key key, ShiftState shift) {
    // An Esc that closed a menu has done its work, however long it is held.
    if (key != Key::Escape || held_.contains(key)) Press(key, shift);
}

void Keyboard::Release(Key key, ShiftState shift) {
    held_.erase(key);
    handlers_.Up(key, shift);
}

void Keyboard::ReleaseAll() {
    while (!held_.empty()) Release(*held_.begin(), 0);
}

}  // namespace platform
