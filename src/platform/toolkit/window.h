/*
 * Takes Qt's input events and queues them as calls on the keyboard, the mouse or an open popup.
 * Handlers are registered through the Handle methods, and closing is answered directly instead of
 * through the queue.
 */
#pragma once

#include <QWidget>
#include <optional>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/form.h"
#include "platform/toolkit/popup.h"

namespace platform {

// The widget behind a Form, where all of Qt's input comes in. For the toolkit's own use.
class Window final : public QWidget {
public:
    Window();

    void HandleKeys(KeyHandlers handlers) { keyboard_.Handle(std::move(handlers)); }
    void HandleMouse(Rect area, MouseHandlers handlers) {
        mouse_.Handle(area, std::move(handlers));
    }
    void HandleClose(CloseHandler handler) { onClose_ = std::move(handler); }

    EventQueue& Events() { return events_; }
    void RunPopup(const Menu& menu);

private:
    void enterEvent(QEnterEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // Watches only: it returns false, so the native window still handles the event.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    // Declared before popup_, which refers to it and so has to be destroyed first.
    EventQueue events_;
    Keyboard keyboard_;
    Mouse mouse_;
    CloseHandler onClose_;
    // Filled only while RunPopup runs; queued presses and keys test it to tell whether they belong
    // to the menu.
    std::optional<Popup> popup_;
};

}  // namespace platform
