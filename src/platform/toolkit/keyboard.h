#pragma once

#include <cstdint>
#include <functional>
#include <set>

namespace platform {

// Virtual-key codes, for the keys that the game tells apart.
enum class Key : std::int16_t { Other = 0, Escape = 27, Left = 37, Up = 38, Right = 39, Down = 40 };

// The sum of 1 for Shift, 2 for Ctrl and 4 for Alt.
using ShiftState = std::int16_t;

// A held key repeats its Down. Up comes when it is let go, or when the keyboard goes to a menu or
// to another window, so no key is ever left down.
struct KeyHandlers {
    std::function<void(Key keyCode, ShiftState shift)> Down;
    std::function<void(Key keyCode, ShiftState shift)> Up;
};

// Keeps the promises of KeyHandlers.
class Keyboard {
public:
    void Handle(KeyHandlers handlers);

    void Press(Key key, ShiftState shift);
    void Repeat(Key key, ShiftState shift);
    void Release(Key key, ShiftState shift);
    void ReleaseAll();

private:
    KeyHandlers handlers_;
    std::set<Key> held_;
};

}  // namespace platform
