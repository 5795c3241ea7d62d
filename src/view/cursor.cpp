/*
 * Turns the last pointer position into a map cell and shows it as a label, a diamond outline and a
 * tile preview. Mouse moves only store the position; the frame loop calls UpdateCursor, which
 * picks the cell afresh with the current view origin. So the picked cell changes even under a
 * resting pointer when the view scrolls.
 */
#include "app/state.h"
#include "landmap/land_map.h"
#include "render/drawing.h"
#include "view/diagnostics.h"
#include "view/frm_main.h"

void frmMain::OnBoardMouseMove(Button /*button*/, ShiftState /*shift*/, float x, float y) {
    MouseX = x;
    MouseY = y;
    lblMouseInfo.SetText(view::SelectionText(u"move"));
}

view::Pick frmMain::PickMapCell() const {
    return view::PickAt(MouseX, MouseY, basMain::ViewOrigin());
}

void frmMain::UpdateCursor() {
    const view::Pick pick = PickMapCell();
    lblCursor.SetText(view::CursorText(pick));

    // A drag stops at the map's rim, and its preview with it. The diamond follows the pointer on.
    MapPoint cell = pick.Cell;
    if (basMain::HasSelection()) {
        cell = ClampToMap(cell);
        basMain::SelectionEnd = cell;
    }
    PlaceDiamond(pick);
    ShowPreview(cell);
}

void frmMain::PlaceDiamond(const view::Pick& pick) {
    const auto corners = view::CornersOf(pick);
    for (std::size_t edge = 0; edge < corners.size(); ++edge) {
        const platform::Point from = corners[edge];
        // The modulo leads the last edge back to corner 0 and closes the outline.
        const platform::Point to = corners[(edge + 1) % corners.size()];
        shpLine[edge].MoveTo({static_cast<float>(from.X), static_cast<float>(from.Y),
                              static_cast<float>(to.X), static_cast<float>(to.Y)});
    }
}

void frmMain::ShowPreview(MapPoint cell) {
    // Needed because a tile is blended over what is there, and a cell without a tile draws
    // nothing, which would leave the previous preview standing.
    picCell.Clear();
    basMain::DrawCellPreview(picCell.DeviceContext(), picChar.DeviceContext(),
                             picMask.DeviceContext(), cell.X, cell.Y);
    picCell.Refresh();
}
