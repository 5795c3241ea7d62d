/*
 * Keeps a drawable surface behind a widget. Callers draw on the surface through DeviceContext, and
 * it reaches the screen when the widget paints, which Refresh forces at once. Painting puts the
 * border down first, then the surface, either directly or row by row at a device pixel ratio of 2.
 */
#include "platform/toolkit/picture_box.h"

#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <span>

#include "platform/resources.h"

namespace platform {
namespace {

// Qt enlarges a picture pixel by pixel, which on a display of scale 2 is most of a frame's cost.
// Widening each row once and copying it twice is much cheaper.
void DrawDoubled(QPainter& painter, const Surface& picture, QImage& wideRow) {
    // At scale 2 this makes one painter unit one device pixel, so picture row 3 lands on device
    // rows 6 and 7.
    painter.scale(0.5, 0.5);
    for (int y = 0; y < picture.Height(); ++y) {
        auto* to = reinterpret_cast<Colour*>(wideRow.bits());
        // The end of a row is taken as the start of the next, so rows must follow each other
        // without gaps.
        for (const Colour pixel : std::span(picture.Row(y), picture.Row(y + 1))) {
            to = std::fill_n(to, 2, pixel);
        }
        painter.drawImage(0, 2 * y, wideRow);
        painter.drawImage(0, 2 * y + 1, wideRow);
    }
}

class PictureWidget final : public QWidget {
public:
    PictureWidget(Rect bounds, int border)
        : buffer_(bounds.Width - 2 * border, bounds.Height - 2 * border, Black),
          image_(reinterpret_cast<const uchar*>(buffer_.Row(0)), buffer_.Width(), buffer_.Height(),
                 QImage::Format_RGB32) {
        setContentsMargins(border, border, border, border);
        // Qt no longer erases the background, so paintEvent has to cover the whole widget itself.
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    Surface& Buffer() { return buffer_; }

private:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        // What is left after the subtraction is border only; a repaint of just the inner area
        // leaves nothing to fill here.
        for (const QRect& edge : event->region() - contentsRect()) {
            painter.fillRect(edge, palette().windowText());
        }
        painter.translate(contentsRect().topLeft());
        if (devicePixelRatio() == 2) {
            DrawDoubled(painter, buffer_, wideRow_);
        } else {
            painter.drawImage(0, 0, image_);
        }
    }

    // Must stay the first member: image_ points into its pixels and wideRow_ takes its width from
    // it.
    Surface buffer_;
    QImage image_;  // the pixels of buffer_, not a copy of them
    QImage wideRow_{2 * buffer_.Width(), 1, QImage::Format_RGB32};
};

int WidthOf(Border border) {
    return border == Border::Flat ? 1 : 0;
}

}  // namespace

Colour WindowBackgroundColour() {
    return QApplication::palette().color(QPalette::Base).rgb();
}

PictureBox::PictureBox(Control& parent, const Properties& properties)
    : Control(std::make_unique<PictureWidget>(properties.Bounds, WidthOf(properties.Frame)), parent,
              properties.Bounds, properties.Visible),
      backColour_(properties.BackColour) {
    // Comes before the picture, which may be smaller than the surface and leave the rest in the
    // back colour.
    Clear();
    if (properties.Picture.empty()) return;
    const Surface picture = LoadBitmapResource(properties.Picture);
    BitBlt(DeviceContext(), 0, 0, picture.Width(), picture.Height(), picture, 0, 0, SRCCOPY);
}

Rect PictureBox::InnerArea() const {
    const QRect inner = Widget().contentsRect();
    const QPoint corner = Widget().mapTo(Widget().window(), inner.topLeft());
    return {corner.x(), corner.y(), inner.width(), inner.height()};
}

Surface& PictureBox::DeviceContext() {
    // The cast holds because the constructor hands Control a PictureWidget.
    return static_cast<PictureWidget&>(Widget()).Buffer();
}

void PictureBox::Clear() {
    DeviceContext().Fill(backColour_);
}

void PictureBox::Refresh() {
    // Unlike update(), repaint() paints before it returns, so a busy loop still shows its frame.
    Widget().repaint(Widget().contentsRect());
}

}  // namespace platform
