#include "view/scroll.h"

#include <array>

namespace view {
namespace {

using platform::Key;

// A step is taken while the origin, measured along that step, is less than the bound. For the
// step (+1, -1) that is while x - y < 18.
struct ScrollStep {
    Key Arrow;
    Scroll Direction;
    MapPoint By;
    std::int32_t Bound;
};

// clang-format off
constexpr auto Steps = std::to_array<ScrollStep>({
    {Key::Up,    Scroll::Up,    {-1, -1},  7},
    {Key::Right, Scroll::Right, {+1, -1}, 18},
    {Key::Down,  Scroll::Down,  {+1, +1}, 86},
    {Key::Left,  Scroll::Left,  {-1, +1}, 65},
});
// clang-format on

}  // namespace

std::optional<Scroll> ScrollOf(Key key) {
    for (const ScrollStep& step : Steps) {
        if (step.Arrow == key) return step.Direction;
    }
    return std::nullopt;
}

MapPoint Scrolled(MapPoint origin, Scroll direction) {
    for (const ScrollStep& step : Steps) {
        const std::int32_t along = origin.X * step.By.X + origin.Y * step.By.Y;
        if (step.Direction == direction && along < step.Bound) {
            return {origin.X + step.By.X, origin.Y + step.By.Y};
        }
    }
    return origin;
}

}  // namespace view
