/*
 * Fills in the size, precision, character set and face of a caller's font description, then
 * creates the font from it.
 */
#include "render/gothic_font.h"

#include "platform/code_page.h"

namespace basMain {

platform::FontHandle CreateGothicFont(platform::LOGFONTA& font, std::int32_t /*unused*/) {
    font.lfHeight = 18;
    font.lfWidth = 8;
    font.lfEscapement = 0;
    font.lfOrientation = 0;
    font.lfOutPrecision = 0;
    font.lfClipPrecision = 0;
    font.lfQuality = 0;
    font.lfPitchAndFamily = 0;
    font.lfCharSet = platform::DefaultCharSet;
    // The name carries its own NUL, since copy() adds none.
    const std::string face = platform::ToAnsi(std::u16string(u"ＭＳ ゴシック") + u'\0');
    face.copy(font.lfFaceName.data(), font.lfFaceName.size());
    return platform::CreateFontIndirectA(font);
}

}  // namespace basMain
