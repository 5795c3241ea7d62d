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

// Nothing is decided inside these loops, so the compiler turns them into vector code.
template <typename Operation>
void Combine(Surface& target, const Surface& source, Span x, Span y, Operation operation) {
    for (int row = 0; row < y.Length; ++row) {
        Colour* to = target.Row(y.Target + row) + x.Target;
        const Colour* from = source.Row(y.Source + row) + x.Source;
        std::transform(to, to + x.Length, from, to, operation);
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
