#include "app/state.h"
#include "platform/clock.h"
#include "render/drawing.h"
#include "view/diagnostics.h"
#include "view/frm_main.h"

namespace {

constexpr MapPoint StartOrigin{0, 26};
constexpr std::uint32_t FrameMilliseconds = 50;

void MoveViewTo(MapPoint origin) {
    basMain::OriginX = origin.X;
    basMain::OriginY = origin.Y;
}

// A slow frame is not made up for later. The unsigned difference survives the wrap-around.
void SleepOutFrame(std::uint32_t startTick) {
    const std::uint32_t elapsed = platform::GetTickCount() - startTick;
    if (elapsed < FrameMilliseconds) platform::SleepEx(FrameMilliseconds - elapsed, false);
}

}  // namespace

// There is no resuming: a click after Esc makes new land. If both fall in one frame, the new play
// runs inside that frame, and the old loop ends when the new one does.
void frmMain::OnBoardClick() {
    if (!IsRunning) RunMainLoop();
}

void frmMain::RunMainLoop() {
    GenerateLand();
    IsRunning = true;
    MoveViewTo(StartOrigin);
    CurrentTool = ToolCode::Residential;
    while (IsRunning) RunFrame();
}

void frmMain::RunFrame() {
    const std::uint32_t startTick = platform::GetTickCount();
    MoveViewTo(view::Scrolled(basMain::ViewOrigin(), ScrollDirection));
    // In this order the inverted rectangle trails the cursor by one frame, as it is meant to.
    basMain::DrawBoard(picBoard.DeviceContext(), picChar.DeviceContext(), picMask.DeviceContext());
    UpdateCursor();
    picBoard.Refresh();
    SleepOutFrame(startTick);

    for (platform::LineShape& line : shpLine) line.Show();
    lblMouseInfo.SetText(view::SelectionText(u"move2"));
    // Last, so that nothing touches the controls after the window has closed.
    ProcessEvents();
}
