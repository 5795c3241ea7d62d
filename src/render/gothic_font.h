#pragma once

#include "platform/toolkit/font.h"

namespace basMain {

// Describes an 18 × 8 gothic font in `font` and creates it; NoFont if that fails. Weight, italic,
// underline and strike-out stay as the caller set them. The game itself draws no text.
platform::FontHandle CreateGothicFont(platform::LOGFONTA& font, std::int32_t unused);

}  // namespace basMain
