/*
 * Builds the tool menu from the inner list outwards and numbers its tool items with their
 * ToolCode, so that a clicked index can be turned straight back into a tool.
 */
#include "view/menus.h"

#include "landmap/tools.h"

namespace view {
namespace {

using platform::Menu;
using enum platform::Visibility;

constexpr std::int16_t IndexOf(ToolCode tool) {
    return static_cast<std::int16_t>(tool);
}

}  // namespace

Menu SystemMenu(std::function<void(std::int16_t index)> onTool) {
    const std::vector<Menu> mnuArrange = {
        {1, u"道路"},
        {2, u"高速道路"},
    };
    const std::vector<Menu> mnuPopup = {
        {IndexOf(ToolCode::Residential), u"開拓（宅地）"},
        {IndexOf(ToolCode::Commercial), u"整地（商業地）"},
        {IndexOf(ToolCode::Arrange), u"整備", Hidden, mnuArrange},
        {IndexOf(ToolCode::Build), u"建築", Hidden},
        {20, u"-"},
        {IndexOf(ToolCode::Demolish), u"取り壊し"},
    };
    // Only this level gets the handler; the SYSTEM menu around it has none.
    const Menu mnuKind{.Items = mnuPopup, .OnItemClick = std::move(onTool)};
    return {0, u"SYSTEM", Hidden, {mnuKind}};
}

}  // namespace view
