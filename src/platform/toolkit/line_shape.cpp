#include "platform/toolkit/line_shape.h"

#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Halves always go the same way, so a line has the same pixels whichever end it starts from.
int NearestPixel(float position) {
    return static_cast<int>(std::floor(position + 0.5F));
}

class LineWidget final : public QWidget {
public:
    LineWidget(Colour colour, LineShape::Ends ends) : colour_(colour), ends_(ends) {}

    void MoveTo(LineShape::Ends ends) { ends_ = ends; }

private:
    // Pixel by pixel: on a scaled display Qt's own line would be finer than the picture under it.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const float dx = ends_.X2 - ends_.X1;
        const float dy = ends_.Y2 - ends_.Y1;
        const int steps = NearestPixel(std::max({std::abs(dx), std::abs(dy), 1.0F}));
        for (int step = 0; step <= steps; ++step) {
            const float along = static_cast<float>(step) / static_cast<float>(steps);
            painter.fillRect(NearestPixel(ends_.X1 + dx * along),
                             NearestPixel(ends_.Y1 + dy * along), 1, 1, colour_);
        }
    }

    QColor colour_;
    LineShape::Ends ends_;
};

Rect AllOf(const PictureBox& box) {
    const Rect inner = box.InnerArea();
    return {0, 0, inner.Width, inner.Height};
}

}  // namespace

LineShape::LineShape(PictureBox& parent, Colour colour, Ends ends)
    : Control(std::make_unique<LineWidget>(colour, ends), parent, AllOf(parent),
              Visibility::Hidden) {}

void LineShape::MoveTo(Ends ends) {
    static_cast<LineWidget&>(Widget()).MoveTo(ends);
}

}  // namespace platform
