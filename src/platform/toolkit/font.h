#pragma once

#include <array>
#include <cstdint>

class QFont;

namespace platform {

struct LOGFONTA {
    std::int32_t lfHeight;  // in pixels: of the cell, or if negative of the characters; 0 for any
    std::int32_t lfWidth;   // of an average character; 0 for the face's own
    std::int32_t lfEscapement;
    std::int32_t lfOrientation;
    std::int32_t lfWeight;  // 400 is normal and 700 bold; 0 for normal
    std::uint8_t lfItalic;
    std::uint8_t lfUnderline;
    std::uint8_t lfStrikeOut;
    std::uint8_t lfCharSet;
    std::uint8_t lfOutPrecision;
    std::uint8_t lfClipPrecision;
    std::uint8_t lfQuality;
    std::uint8_t lfPitchAndFamily;
    std::array<char, 32> lfFaceName;  // in the ANSI code page, up to a NUL
};

inline constexpr std::uint8_t DefaultCharSet = 1;

using FontHandle = std::uint32_t;
inline constexpr FontHandle NoFont = 0;

// A new font of that face, size, weight and style; a face that is not installed is substituted.
// It lives as long as the Application, and without one the result is NoFont.
FontHandle CreateFontIndirectA(const LOGFONTA& description);

// The toolkit's font behind a handle, or null.
const QFont* FindFont(FontHandle handle);

}  // namespace platform
