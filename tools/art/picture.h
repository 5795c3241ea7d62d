#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "palette.h"

namespace art {

using Pixel = std::optional<Colour>;  // nothing where the picture is transparent

class Picture {
public:
    Picture(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Both throw for a pixel outside the picture.
    Pixel At(int x, int y) const;
    void Set(int x, int y, Colour colour);

    // Lays `other` over this picture.
    void Draw(const Picture& other, int left, int top);

private:
    std::size_t IndexOf(int x, int y) const;

    int width_;
    int height_;
    std::vector<Pixel> pixels_;
};

// A picture from a text grid that starts on a new line. A blank is transparent. From deep to
// bright, "#-.+*" are the shades of `first` and "abcde" those of `second`.
Picture Sketch(const Ramp& first, const Ramp& second, std::string_view grid);
Picture Sketch(const Ramp& only, std::string_view grid);

}  // namespace art
