#pragma once

#include <string>
#include <string_view>

// The ANSI code page is the encoding of the texts that the byte-string calls take.
namespace platform {

enum class CodePage { Utf8 = 65001, Japanese = 932, Western = 1252 };

// UTF-8 to begin with, so that every path and value survives.
inline CodePage AnsiCodePage = CodePage::Utf8;

// A character that the code page lacks becomes one "?".
std::string ToAnsi(std::u16string_view text);

// A byte that does not decode becomes U+FFFD, and the bytes behind it are read as usual.
std::u16string FromAnsi(std::string_view bytes);

}  // namespace platform
