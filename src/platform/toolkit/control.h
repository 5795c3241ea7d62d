#pragma once

#include <memory>

#include "platform/geometry.h"

class QWidget;

namespace platform {

enum class Visibility { Hidden, Shown };

// What a form and everything on it have in common. A child must not outlive its parent.
class Control {
public:
    virtual ~Control();

    void Show();

protected:
    explicit Control(std::unique_ptr<QWidget> widget);
    // `bounds` count from the corner of the parent's inner area.
    Control(std::unique_ptr<QWidget> widget, Control& parent, Rect bounds, Visibility visibility);

    QWidget& Widget() const { return *widget_; }

private:
    std::unique_ptr<QWidget> widget_;
};

}  // namespace platform
