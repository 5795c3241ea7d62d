#include "platform/surface.h"

#include <algorithm>

namespace platform {
namespace {

// One axis of a blit: where it starts on each surface, and how many pixels it covers.
struct Span {
    int Target;
    int Source;
    int Length;
};

Span Clip(Span span, int targetSize, int sourceSize) {
    const int skipped = std::max({0, -span.Target, -span.Source});
    const int end = std::min({span.Length, targetSize - span.Target, sourceSize - span.Source});
    return {span.Target + skipped, span.Source + skipped, end - skipped};
}

// Nothing is decided per pixel, and the blocks have a fixed length and cannot overlap, so the
// compiler turns each block into a few vector instructions.
template <typename Operation>
void CombineRow(Colour* __restrict to, const Colour* __restrict from, int length,
                Operation operation) {
    constexpr int block = 32;  // a whole row of a tile
    for (; length >= block; length -= block, to += block, from += block) {
        for (int x = 0; x < block; ++x) to[x] = operation(to[x], from[x]);
    }
    for (int x = 0; x < length; ++x) to[x] = operation(to[x], from[x]);
}

template <typename Operation>
void Combine(Surface& target, const Surface& source, Span x, Span y, Operation operation) {
    Colour* const to = target.Row(y.Target) + x.Target;
    const Colour* const from = source.Row(y.Source) + x.Source;
    const std::ptrdiff_t toPitch = target.Width();
    const std::ptrdiff_t fromPitch = source.Width();
    for (int row = 0; row < y.Length; ++row) {
        CombineRow(to + row * toPitch, from + row * fromPitch, x.Length, operation);
    }
}

}  // namespace

Surface::Surface(int width, int height, Colour colour)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), colour) {}

void Surface::Fill(Colour colour) {
    std::ranges::fill(pixels_, colour);
}

void BitBlt(Surface& target, int left, int top, int width, int height, const Surface& source,
            int sourceX, int sourceY, RasterOp operation) {
    const Span x = Clip({left, sourceX, width}, target.Width(), source.Width());
    const Span y = Clip({top, sourceY, height}, target.Height(), source.Height());
    if (x.Length <= 0 || y.Length <= 0) return;

    switch (operation) {
        case SRCCOPY:
            return Combine(target, source, x, y, [](Colour, Colour s) { return s; });
        case SRCAND:
            return Combine(target, source, x, y, [](Colour d, Colour s) { return d & s; });
        case SRCINVERT:
            return Combine(target, source, x, y,
                           [](Colour d, Colour s) { return (d ^ s) | Opaque; });
        case NOTSRCCOPY:
            return Combine(target, source, x, y, [](Colour, Colour s) { return ~s | Opaque; });
    }
}

}  // namespace platform
