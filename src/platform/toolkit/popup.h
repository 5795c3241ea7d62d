#pragma once

#include <QMenu>

#include "platform/toolkit/event_queue.h"
#include "platform/toolkit/menu.h"

namespace platform {

// The items of a Menu on the screen. For the toolkit's own use.
class Popup final : public QMenu {
public:
    Popup(const Menu& menu, EventQueue& events, QWidget& parent);

    // Opens at the pointer and returns once closed. A choice is posted to the queue.
    void Run();

private:
    void AddItems(QMenu& target, const Menu& menu);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

    EventQueue& events_;
    Qt::MouseButtons pressedHere_;
};

}  // namespace platform
