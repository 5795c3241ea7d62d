#pragma once

namespace platform {

// All in pixels, with y growing downwards.

struct Point {
    int X = 0;
    int Y = 0;

    bool operator==(const Point&) const = default;
};

struct Size {
    int Width = 0;
    int Height = 0;
};

struct Rect {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    constexpr bool Contains(Point point) const {
        return point.X >= X && point.X < X + Width && point.Y >= Y && point.Y < Y + Height;
    }
};

}  // namespace platform
