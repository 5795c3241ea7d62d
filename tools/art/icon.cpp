#include "icon.h"

#include <algorithm>

#include "trees.h"

namespace art {
namespace {

// The top is grass that runs out into a beach and the sea. `y` is map y, from 0 to `size`.
Ramp MaterialAt(int y, int size) {
    if (y >= size * 3 / 4) return Lagoon;
    return y >= size * 5 / 8 ? Sand : Leaves;
}

// One column of pixels of a block of land that fills the width of the icon.
void DrawBlockColumn(Picture& icon, int x) {
    const int size = icon.Width();
    const int depth = size / 5;
    const int middle = size - depth - size / 4;
    const int reach = std::min(x, size - 1 - x) / 2;
    const bool lit = x < size / 2;
    const auto material = [&](int y) { return MaterialAt(2 * (y - middle) + size - 1 - x, size); };
    for (int y = middle - reach; y <= middle + reach; ++y) icon.Set(x, y, material(y).Light);
    for (int down = 1; down <= depth; ++down) {
        const Ramp side = down <= depth / 3 ? material(middle + reach) : Bark;
        icon.Set(x, middle + reach + down, lit ? side.Base : side.Dark);
    }
}

Picture Block(int size) {
    Picture icon(size, size);
    for (int x = 0; x < size; ++x) DrawBlockColumn(icon, x);
    return icon;
}

Picture SmallIcon() {
    const Picture sapling = Sketch(Leaves, Bark, R"(
  ----
 -**+.#
-**+..-#
-++..--#
#...--##
 ##--##
   ca
   ca
   ca
)");
    Picture icon = Block(16);
    icon.Draw(sapling, 5, 0);
    return icon;
}

Picture MediumIcon() {
    Picture icon = Block(32);
    icon.Draw(LargeTree(), 7, 0);
    return icon;
}

Picture LargeIcon() {
    Picture icon = Block(48);
    icon.Draw(LargeTree(), 11, 4);
    icon.Draw(SmallTree(), 30, 15);
    return icon;
}

}  // namespace

std::vector<Picture> IconImages() {
    return {SmallIcon(), MediumIcon(), LargeIcon()};
}

}  // namespace art
