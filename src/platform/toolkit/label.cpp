/*
 * Shows text in a QLabel that the base class owns; the constructor sets its first text through
 * SetText too.
 */
#include "platform/toolkit/label.h"

#include <QLabel>

namespace platform {

Label::Label(Control& parent, Rect bounds, Visibility visibility, std::u16string_view text)
    : Control(std::make_unique<QLabel>(), parent, bounds, visibility) {
    SetText(text);
}

void Label::SetText(std::u16string_view text) {
    static_cast<QLabel&>(Widget()).setText(QStringView(text).toString());
}

}  // namespace platform
