#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/toolkit/control.h"
#include "platform/toolkit/keyboard.h"
#include "platform/toolkit/menu.h"
#include "platform/toolkit/mouse.h"
#include "platform/toolkit/picture_box.h"

namespace platform {

class Window;

enum class CloseReason : std::int16_t { AskedByDesktop, AskedByProgram };

// Raised when the window is about to close; a `cancel` other than 0 keeps it open.
using CloseHandler = std::function<void(std::int16_t& cancel, CloseReason reason)>;

struct FormHandlers {
    std::function<void()> Load;
    KeyHandlers Keys;
    CloseHandler QueryUnload;
};

// A main window of fixed size, with buttons to minimise and to close it. It gets every key itself.
// Once it has closed, no handler runs any more, whatever input was waiting.
class Form : public Control {
protected:
    Form(std::u16string_view caption, Size clientArea, std::string_view iconResource);

    // Every handler must be set, before the form is shown.
    void Handle(FormHandlers handlers);
    // Gives the mouse to one picture box of the form.
    void HandleMouse(const PictureBox& box, MouseHandlers handlers);

    // Runs the handler of every pending event and returns. They may call this in their turn.
    void ProcessEvents();
    // Shows the items of `menu` at the pointer, and returns once the menu has closed.
    void PopupMenu(const Menu& menu);

private:
    friend void ShowForm(std::unique_ptr<Form> form);
    friend void RunUntilClosed();

    void Open();
    void Run();
    Window& AsWindow() const;

    std::function<void()> onLoad_;
};

}  // namespace platform
