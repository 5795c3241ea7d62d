#include "platform/toolkit/font.h"

#include <QFont>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <algorithm>
#include <map>

#include "platform/code_page.h"

namespace platform {
namespace {

// The limits of what Qt accepts.
constexpr int MostPixels = 0x7FFF;
constexpr int MostStretch = 4000;
constexpr int MostWeight = 1000;

std::map<FontHandle, QFont> fonts;
FontHandle lastHandle = NoFont;

int RoundWithin(double value, int most) {
    return qRound(std::clamp<double>(value, 1, most));
}

QString FaceOf(const LOGFONTA& description) {
    const auto& name = description.lfFaceName;
    return QString::fromStdU16String(FromAnsi({name.begin(), std::ranges::find(name, '\0')}));
}

// Qt sizes a font by its characters and widens it by a percentage, so both are worked out from the
// face's own proportions, measured at a size where rounding does not matter.
void SetSize(QFont& font, double height, double width) {
    constexpr int sampleSize = 1000;
    QFont sample = font;
    sample.setPixelSize(sampleSize);
    const QFontMetricsF metrics(sample);

    const double pixels = height > 0 ? height * sampleSize / metrics.height() : -height;
    font.setPixelSize(height == 0 ? QFontInfo(font).pixelSize() : RoundWithin(pixels, MostPixels));
    const double ownWidth = metrics.horizontalAdvance(u'x') * font.pixelSize() / sampleSize;
    if (width > 0) font.setStretch(RoundWithin(100 * width / ownWidth, MostStretch));
}

QFont MakeFont(const LOGFONTA& description) {
    QFont font(FaceOf(description));
    if (description.lfWeight > 0) {
        font.setWeight(static_cast<QFont::Weight>(std::min(description.lfWeight, MostWeight)));
    }
    font.setItalic(description.lfItalic != 0);
    font.setUnderline(description.lfUnderline != 0);
    font.setStrikeOut(description.lfStrikeOut != 0);
    SetSize(font, description.lfHeight, description.lfWidth);
    return font;
}

}  // namespace

FontHandle CreateFontIndirectA(const LOGFONTA& description) {
    if (!qGuiApp) return NoFont;
    if (fonts.empty()) qAddPostRoutine([] { fonts.clear(); });
    fonts.emplace(++lastHandle, MakeFont(description));
    return lastHandle;
}

const QFont* FindFont(FontHandle handle) {
    return fonts.contains(handle) ? &fonts.at(handle) : nullptr;
}

}  // namespace platform
