/*
 * Builds the main form and ties its events to member functions. Two hidden picture boxes hold the
 * sprite sheet and the mask that the drawing code copies from. The key handlers do no scrolling
 * themselves: they set ScrollDirection and IsRunning, which the frame loop reads. Escape and
 * closing both clear IsRunning, and the loop then ends after the frame in progress.
 */
#include "view/frm_main.h"

#include <functional>

#include "app/state.h"
#include "view/menus.h"

namespace {

using platform::Black;
using platform::Border;
using platform::White;
using enum platform::Visibility;

constexpr platform::Colour CursorColour = platform::Rgb(255, 0, 0);

}  // namespace

// clang-format off
frmMain::frmMain()
    : Form(u"Quorvel", {787, 463}, "quorvel.ico"),
      picBoard(*this,   {{  8,   8, 770, 340}, Shown,  Border::Flat, Black}),
      picCell(*this,    {{  8, 360,  81,  89}, Shown,  Border::Flat, platform::WindowBackgroundColour()}),
      picChar(picBoard, {{  0, 408, 580, 500}, Hidden, Border::None, White, "sheet.bmp"}),
      picMask(picBoard, {{216, 448, 580, 500}, Hidden, Border::None, White, "mask.bmp"}),
      shpLine{{{picBoard, CursorColour, {144, 168, 184, 184}},
               {picBoard, CursorColour, {216, 160, 256, 176}},
               {picBoard, CursorColour, {216, 112, 256, 128}},
               {picBoard, CursorColour, {368, 168, 408, 184}}}},
      lblMouseInfo(*this, {336, 424, 353, 17}, Hidden, u"Label1"),
      lblCursor(*this,    { 96, 360, 193, 89}, Hidden, u""),
      mnuSystem(view::SystemMenu(std::bind_front(&frmMain::OnToolMenuClick, this))),
      mnuKind(mnuSystem.Items.front()) {
    ConnectHandlers();
}
// clang-format on

void frmMain::ConnectHandlers() {
    // Each bound call keeps this form's address, so the form must stay in place for as long as the
    // handlers can be called.
    const auto call = [this](auto handler) { return std::bind_front(handler, this); };
    Handle({
        .Load = call(&frmMain::OnFormLoad),
        .Keys = {.Down = call(&frmMain::OnFormKeyDown), .Up = call(&frmMain::OnFormKeyUp)},
        .QueryUnload = call(&frmMain::OnFormQueryUnload),
    });
    // These handlers are tied to picBoard, so the positions they store are those the board's
    // picking works with.
    HandleMouse(picBoard, {.Down = call(&frmMain::OnBoardMouseDown),
                           .Move = call(&frmMain::OnBoardMouseMove),
                           .Up = call(&frmMain::OnBoardMouseUp),
                           .Click = call(&frmMain::OnBoardClick)});
}

void frmMain::OnFormLoad() {
    ShowMainWindow();
}

void frmMain::ShowMainWindow() {
    Show();
}

void frmMain::OnFormKeyDown(platform::Key keyCode, ShiftState /*shift*/) {
    if (keyCode == platform::Key::Escape) IsRunning = false;
    // A key that ScrollOf has no direction for keeps the current one, so pressing it does not
    // interrupt a scroll under way.
    ScrollDirection = view::ScrollOf(keyCode).value_or(ScrollDirection);
}

// Any key stops the scroll, not only the arrow. An arrow that is still held and repeats starts it
// again.
void frmMain::OnFormKeyUp(platform::Key /*keyCode*/, ShiftState /*shift*/) {
    ScrollDirection = view::Scroll::None;
}

// Leaves cancel as it came, so this handler does not hold up the close.
void frmMain::OnFormQueryUnload(std::int16_t& /*cancel*/, platform::CloseReason /*reason*/) {
    basMain::OnApplicationClosing();
    // Closing can happen while RunFrame is processing events; without this the loop would start
    // another frame on a closed window.
    IsRunning = false;
}
