#include "platform/toolkit/control.h"

#include <QWidget>

namespace platform {

Control::Control(std::unique_ptr<QWidget> widget) : widget_(std::move(widget)) {}

Control::Control(std::unique_ptr<QWidget> widget, Control& parent, Rect bounds,
                 Visibility visibility)
    : Control(std::move(widget)) {
    const QPoint corner = parent.Widget().contentsRect().topLeft();
    widget_->setParent(&parent.Widget());
    widget_->setGeometry(QRect(bounds.X, bounds.Y, bounds.Width, bounds.Height).translated(corner));
    // The window takes all input itself: Qt's own choice of a child rounds the pointer's position,
    // and is half a pixel out on a scaled display.
    widget_->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget_->setVisible(visibility == Visibility::Shown);
}

Control::~Control() = default;

void Control::Show() {
    widget_->show();
}

}  // namespace platform
