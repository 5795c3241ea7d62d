/*
 * Fills the map with new land and changes it with the chosen tool: a finished selection goes cell
 * by cell through ApplyToolToCell, and the board is refreshed once after the last one.
 */
#include "app/state.h"
#include "landmap/generation.h"
#include "landmap/map_text.h"
#include "platform/random.h"
#include "view/frm_main.h"

using basMain::LandMap;

void frmMain::GenerateLand() {
    picBoard.Clear();
    landmap::FillWithLand(LandMap, platform::NextRandom);
}

void frmMain::DrawMapInfo(const std::int16_t& PARAintLine) {
    [[maybe_unused]] const auto texts = landmap::RowTexts(LandMap, PARAintLine);
}

void frmMain::ApplyToolToSelection() {
    const auto [first, last] = basMain::SelectedCells();
    for (std::int32_t y = first.Y; y <= last.Y; ++y) {
        for (std::int32_t x = first.X; x <= last.X; ++x) {
            ApplyToolToCell(static_cast<std::int16_t>(x), static_cast<std::int16_t>(y));
        }
    }
    picBoard.Refresh();
}

void frmMain::ApplyToolToCell(const std::int16_t& x, const std::int16_t& y) {
    // Where Develop yields no value the cell stays as it was.
    if (const auto cell = landmap::Develop(LandMap(x, y), CurrentTool)) LandMap(x, y) = *cell;
}
