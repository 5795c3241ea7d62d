#include "app/state.h"
#include "landmap/land_map.h"
#include "view/frm_main.h"

namespace {

void SetBothCorners(MapPoint point) {
    basMain::SelectionStart = point;
    basMain::SelectionEnd = point;
}

}  // namespace

void frmMain::OnBoardMouseDown(Button button, ShiftState /*shift*/, float /*x*/, float /*y*/) {
    if (button == platform::LeftButton) {
        const MapPoint cell = PickMapCell().Cell;
        if (WholeMap.Contains(cell)) SetBothCorners(cell);
    } else if (button == platform::RightButton) {
        if (basMain::HasSelection()) {
            SetBothCorners(NoPoint);
        } else {
            PopupMenu(mnuKind);
        }
    }
}

// The rectangle is the one that the last frame left, wherever the pointer has gone since.
void frmMain::OnBoardMouseUp(Button button, ShiftState /*shift*/, float /*x*/, float /*y*/) {
    if (button != platform::LeftButton) return;
    if (basMain::HasSelection()) ApplyToolToSelection();
    SetBothCorners(NoPoint);
}

void frmMain::OnToolMenuClick(std::int16_t index) {
    const ToolCode tool{index};
    if (tool >= ToolCode::Residential && tool <= ToolCode::Demolish) CurrentTool = tool;
}
