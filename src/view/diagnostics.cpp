#include "view/diagnostics.h"

#include "app/state.h"
#include "render/projection.h"
#include "support/text.h"

namespace view {
namespace {

// The label counts in the height of a flat tile's picture, on purpose one less than the pick's.
constexpr std::int32_t FlatTileHeight = 15;

std::u16string Pair(std::int32_t first, std::int32_t second) {
    return basFunc::Decimal(first) + u"," + basFunc::Decimal(second);
}

std::u16string Bracketed(std::int32_t first, std::int32_t second) {
    return std::u16string(u"(") + Pair(first, second) + u")";
}

}  // namespace

std::u16string CursorText(const Pick& pick) {
    const auto [x, y] = pick.Pixel;
    return Bracketed(x, y) + Pair(x / render::DiamondWidth, y / FlatTileHeight) + u"\r\n" +
           Bracketed(pick.Column, pick.Row) + std::u16string(pick.Quadrant) + u"\r\n" +
           Bracketed(pick.Cell.X, pick.Cell.Y);
}

std::u16string SelectionText(const std::u16string& prefix) {
    using basMain::SelectionEnd;
    using basMain::SelectionStart;
    return prefix + Bracketed(SelectionStart.X, SelectionStart.Y) + u"-" +
           Bracketed(SelectionEnd.X, SelectionEnd.Y);
}

}  // namespace view
