#include "platform/toolkit/popup.h"

#include <QMouseEvent>

namespace platform {
namespace {

QAction& AddEntry(QMenu& target, const Menu& item) {
    const QString caption = QString::fromStdU16String(item.Caption);
    if (caption == u"-") return *target.addSeparator();
    if (item.Items.empty()) return *target.addAction(caption);
    return *target.addMenu(caption)->menuAction();
}

}  // namespace

Popup::Popup(const Menu& menu, EventQueue& events, QWidget& parent)
    : QMenu(&parent), events_(events) {
    // A click beside the menu only closes it.
    setAttribute(Qt::WA_NoMouseReplay);
    connect(this, &QMenu::aboutToHide, this, &EventQueue::Wake);
    AddItems(*this, menu);
}

void Popup::Run() {
    popup(QCursor::pos());
    events_.HandleWhile([this] { return isVisible(); });
}

void Popup::AddItems(QMenu& target, const Menu& menu) {
    for (const Menu& item : menu.Items) {
        QAction& entry = AddEntry(target, item);
        entry.setVisible(item.Visible == Visibility::Shown);
        if (entry.menu()) AddItems(*entry.menu(), item);
        if (!menu.OnItemClick) continue;
        connect(&entry, &QAction::triggered, this, [this, &menu, &item] {
            events_.Post(std::bind_front(menu.OnItemClick, item.Index));
        });
    }
}

void Popup::mousePressEvent(QMouseEvent* event) {
    pressedHere_ |= event->button();
    QMenu::mousePressEvent(event);
}

// The button that opened the menu may be let go over an item, and that is no choice.
void Popup::mouseReleaseEvent(QMouseEvent* event) {
    if (pressedHere_.testFlag(event->button())) QMenu::mouseReleaseEvent(event);
}

}  // namespace platform
