#pragma once

#include <array>
#include <cstdint>

#include "landmap/tools.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/label.h"
#include "platform/toolkit/line_shape.h"
#include "view/pick.h"
#include "view/scroll.h"

// The game's only window. Play runs inside the board's click handler, and the other handlers run
// between its frames.
class frmMain : public platform::Form {
public:
    frmMain();

    // Builds the hexadecimal text of map row `PARAintLine` (0 to 64, or -1 for all of them) and
    // shows it nowhere: it is there to be looked at in a debugger.
    void DrawMapInfo(const std::int16_t& PARAintLine);

private:
    using Button = platform::Button;
    using ShiftState = platform::ShiftState;

    // frm_main.cpp
    void ConnectHandlers();
    void OnFormLoad();
    void ShowMainWindow();
    void OnFormKeyDown(platform::Key keyCode, ShiftState shift);
    void OnFormKeyUp(platform::Key keyCode, ShiftState shift);
    void OnFormQueryUnload(std::int16_t& cancel, platform::CloseReason reason);

    // frame_loop.cpp
    void OnBoardClick();
    void RunMainLoop();
    void RunFrame();

    // cursor.cpp
    void OnBoardMouseMove(Button button, ShiftState shift, float x, float y);
    view::Pick PickMapCell() const;
    void UpdateCursor();
    void PlaceDiamond(const view::Pick& pick);
    void ShowPreview(MapPoint cell);

    // selection.cpp
    void OnBoardMouseDown(Button button, ShiftState shift, float x, float y);
    void OnBoardMouseUp(Button button, ShiftState shift, float x, float y);
    void OnToolMenuClick(std::int16_t index);

    // land.cpp
    void GenerateLand();
    void ApplyToolToSelection();
    void ApplyToolToCell(const std::int16_t& x, const std::int16_t& y);

    platform::PictureBox picBoard;
    platform::PictureBox picCell;                // the tile under the pointer
    platform::PictureBox picChar;                // hidden; holds the sprite sheet
    platform::PictureBox picMask;                // hidden; holds the mask
    std::array<platform::LineShape, 4> shpLine;  // the edges of the cursor diamond
    platform::Label lblMouseInfo;
    platform::Label lblCursor;
    const platform::Menu mnuSystem;
    const platform::Menu& mnuKind;  // the tool menu

    view::Scroll ScrollDirection = view::Scroll::None;
    bool IsRunning = false;
    float MouseX = 0;
    float MouseY = 0;
    ToolCode CurrentTool = ToolCode::None;
};
