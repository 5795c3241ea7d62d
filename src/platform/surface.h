#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

// 0xFFRRGGBB. The top byte is always set, so the window can show a surface without converting it.
using Colour = std::uint32_t;

inline constexpr Colour Opaque = 0xFF000000;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return Opaque | Colour{red} << 16 | Colour{green} << 8 | Colour{blue};
}

inline constexpr Colour Black = Rgb(0, 0, 0);
inline constexpr Colour White = Rgb(255, 255, 255);

// Pixels in memory, top row first, with no gap between rows.
class Surface {
public:
    Surface(int width, int height, Colour colour);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Colour* Row(int y) { return pixels_.data() + std::ptrdiff_t{y} * width_; }
    const Colour* Row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * width_; }

    void Fill(Colour colour);

private:
    int width_;
    int height_;
    std::vector<Colour> pixels_;
};

enum RasterOp : std::uint32_t {
    SRCCOPY = 0x00CC0020,     // source
    SRCAND = 0x008800C6,      // target AND source
    SRCINVERT = 0x00660046,   // target XOR source
    NOTSRCCOPY = 0x00330008,  // NOT source
};

// Combines a rectangle of `source` into `target`, which must be another surface. Whatever lies
// outside either of the two is left out.
void BitBlt(Surface& target, int left, int top, int width, int height, const Surface& source,
            int sourceX, int sourceY, RasterOp operation);

}  // namespace platform
