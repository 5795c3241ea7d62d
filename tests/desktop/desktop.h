#pragma once

#include <memory>

#include "desktop/process.h"
#include "platform/geometry.h"
#include "platform/surface.h"
#include "temporary_folder.h"

// Xlib's header stays out of here: its macros clash with GoogleTest's names.
struct _XDisplay;

using WindowId = unsigned long;
enum class MouseButton { Left = 1, Right = 3 };

// An X server with a window manager, and a user's hands and eyes on it. Positions are pixels of
// the whole screen.
class Desktop {
public:
    Desktop();

    // The settings that let a program open its window here.
    std::vector<std::string> Environment() const;

    void MoveTo(platform::Point position);
    void SetButton(MouseButton button, bool down);
    void SetKey(const char* name, bool down);
    platform::Surface Capture(platform::Rect area) const;

    // 0 if there is none.
    WindowId ActiveWindow() const;
    WindowId OpenMenu() const;
    bool IsShown(WindowId window) const;
    platform::Rect AreaOf(WindowId window) const;
    std::string TitleOf(WindowId window) const;
    std::vector<long> Property(WindowId window, const char* name) const;

    WindowId OpenOtherWindow(platform::Size size);
    void Activate(WindowId window);
    void Minimise(WindowId window);
    // As the window manager does for the close button.
    void AskToClose(WindowId window);

private:
    void SendMessage(WindowId to, WindowId about, const char* type, long value, long mask);

    TemporaryFolder home_;
    Process server_;
    std::string name_;
    std::optional<Process> windowManager_;
    std::unique_ptr<_XDisplay, int (*)(_XDisplay*)> display_;
};
