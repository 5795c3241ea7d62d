#include "platform/toolkit/window.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtEvents>
#include <QtMath>
#include <map>

namespace platform {
namespace {

Key KeyOf(const QKeyEvent& event) {
    static const std::map<int, Key> keys = {
        {Qt::Key_Escape, Key::Escape}, {Qt::Key_Left, Key::Left}, {Qt::Key_Up, Key::Up},
        {Qt::Key_Right, Key::Right},   {Qt::Key_Down, Key::Down},
    };
    return keys.contains(event.key()) ? keys.at(event.key()) : Key::Other;
}

// Qt numbers the three usual buttons as we do. Any further one becomes 0.
Button ButtonOf(const QMouseEvent& event) {
    return static_cast<Button>(event.button() & (LeftButton | RightButton | MiddleButton));
}

ShiftState ShiftOf(const QInputEvent& event) {
    const Qt::KeyboardModifiers held = event.modifiers();
    return static_cast<ShiftState>(held.testFlag(Qt::ShiftModifier) * 1 +
                                   held.testFlag(Qt::ControlModifier) * 2 +
                                   held.testFlag(Qt::AltModifier) * 4);
}

// On a scaled display only the scene position keeps its fraction. Rounding it down gives the pixel
// that the pointer is on.
Pointer PointerOf(const QSinglePointEvent& event) {
    const QPointF position = event.scenePosition();
    return {{qFloor(position.x()), qFloor(position.y())}, ShiftOf(event)};
}

// Wayland never tells a window that it is minimised, and one late frame makes it "not exposed"
// there, so the loss of the keyboard has to do. XWayland may keep a minimised window exposed.
bool LeavesScreen(const QWindow& window, QEvent::Type event) {
    if (QGuiApplication::platformName() != u"xcb") return event == QEvent::FocusOut;
    if (event == QEvent::WindowStateChange) return window.windowState() == Qt::WindowMinimized;
    return event == QEvent::Expose && !window.isExposed();
}

}  // namespace

Window::Window() {
    setMouseTracking(true);
}

void Window::RunPopup(const Menu& menu) {
    // The menu gets the releases of whatever is held now.
    keyboard_.ReleaseAll();
    mouse_.ReleaseAll();
    popup_.emplace(menu, events_, *this).Run();
    popup_.reset();
}

// The pointer can come back, from a menu for one, with no move to tell where it is.
void Window::enterEvent(QEnterEvent* event) {
    events_.Post([this, pointer = PointerOf(*event)] { mouse_.Move(pointer); });
}

void Window::mouseMoveEvent(QMouseEvent* event) {
    events_.Post([this, pointer = PointerOf(*event)] { mouse_.Move(pointer); });
}

// A press or a key may have waited in the queue while a menu opened. It was meant for the menu.
void Window::mousePressEvent(QMouseEvent* event) {
    events_.Post([this, button = ButtonOf(*event), pointer = PointerOf(*event)] {
        if (popup_) {
            popup_->close();
        } else {
            mouse_.Press(button, pointer);
        }
    });
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
    events_.Post([this, button = ButtonOf(*event), pointer = PointerOf(*event)] {
        mouse_.Release(button, pointer);
    });
}

void Window::keyPressEvent(QKeyEvent* event) {
    const bool repeated = event->isAutoRepeat();
    events_.Post([this, key = KeyOf(*event), shift = ShiftOf(*event), repeated] {
        if (popup_) {
            if (key == Key::Escape) popup_->close();
        } else if (repeated) {
            keyboard_.Repeat(key, shift);
        } else {
            keyboard_.Press(key, shift);
        }
    });
}

void Window::keyReleaseEvent(QKeyEvent* event) {
    if (event->isAutoRepeat()) return;
    events_.Post(
        [this, key = KeyOf(*event), shift = ShiftOf(*event)] { keyboard_.Release(key, shift); });
}

void Window::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
        events_.Post([this] { keyboard_.ReleaseAll(); });
    }
    QWidget::changeEvent(event);
}

void Window::showEvent(QShowEvent*) {
    windowHandle()->installEventFilter(this);
}

// Only the native window gets all the events that LeavesScreen needs.
bool Window::eventFilter(QObject*, QEvent* event) {
    if (LeavesScreen(*windowHandle(), event->type())) events_.Post([this] { mouse_.ReleaseAll(); });
    return false;
}

// Not queued like the others: the desktop wants its answer now.
void Window::closeEvent(QCloseEvent* event) {
    std::int16_t cancel = 0;
    onClose_(cancel,
             event->spontaneous() ? CloseReason::AskedByDesktop : CloseReason::AskedByProgram);
    event->setAccepted(cancel == 0);
    if (event->isAccepted()) events_.Close();
}

}  // namespace platform
