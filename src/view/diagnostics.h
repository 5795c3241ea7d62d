#pragma once

#include <string>

#include "view/pick.h"

// The texts of the two hidden labels.
namespace view {

// Three lines: the pointer, the picked diamond and its map cell.
std::u16string CursorText(const Pick& pick);

// `prefix` and the two corners of the selection, as in "move(3,5)-(7,9)".
std::u16string SelectionText(const std::u16string& prefix);

}  // namespace view
