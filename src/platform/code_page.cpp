/*
 * Converts between UTF-16 and the current ANSI code page by way of iconv. Converter owns one iconv
 * handle for one direction, and its Take stops at the first sequence it cannot convert, which lets
 * the callers decide what stands in for it. Both functions look up the code page on each call, so
 * a change to it applies from the next one.
 */
#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>

#include "platform/fatal.h"

namespace platform {
namespace {

// Naming the byte order keeps iconv from writing a byte order mark or expecting one.
constexpr const char* Utf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

std::string AnsiName() {
    if (AnsiCodePage == CodePage::Utf8) return "UTF-8";
    return std::string("CP").append(std::to_string(static_cast<int>(AnsiCodePage)));
}

template <typename From, typename To>
class Converter {
public:
    Converter(const std::string& from, const std::string& to)
        : handle_(iconv_open(to.c_str(), from.c_str())) {
        if (reinterpret_cast<std::intptr_t>(handle_) == -1) {
            Fatal("this system cannot convert " + from + " to " + to);
        }
    }
    // A copy would close the same handle twice.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;
    ~Converter() { iconv_close(handle_); }

    // Converts as far as it can, and leaves in `input` the rest: what begins with a bad sequence.
    std::basic_string<To> Take(std::basic_string_view<From>& input) {
        char* in = reinterpret_cast<char*>(const_cast<From*>(input.data()));
        std::size_t inLeft = input.size() * sizeof(From);
        std::basic_string<To> output;
        for (bool chunkFull = true; chunkFull && inLeft > 0;) {
            std::array<To, 64> chunk{};
            char* out = reinterpret_cast<char*>(chunk.data());
            std::size_t outLeft = sizeof chunk;
            // E2BIG only means that the chunk is full, so the loop goes on with a fresh one. Any
            // other error ends it, with `in` still at the offending sequence.
            chunkFull = iconv(handle_, &in, &inLeft, &out, &outLeft) == SIZE_MAX && errno == E2BIG;
            output.append(chunk.data(), chunk.size() - outLeft / sizeof(To));
        }
        input.remove_prefix(input.size() - inLeft / sizeof(From));
        return output;
    }

    std::basic_string<To> Convert(std::basic_string_view<From> input) { return Take(input); }

private:
    iconv_t handle_;
};

// A surrogate pair stays together, so a character outside the code page costs one "?" and not two.
// A lone surrogate is taken by itself.
std::u16string_view FirstCharacter(std::u16string_view text) {
    const bool pair =
        text.size() >= 2 && (text[0] & 0xFC00) == 0xD800 && (text[1] & 0xFC00) == 0xDC00;
    return text.substr(0, pair ? 2 : 1);
}

}  // namespace

std::string ToAnsi(std::u16string_view text) {
    Converter<char16_t, char> encoder(Utf16, AnsiName());
    Converter<char, char16_t> decoder(AnsiName(), Utf16);
    std::string bytes;
    while (!text.empty()) {
        const std::u16string_view character = FirstCharacter(text);
        const std::string encoded = encoder.Convert(character);
        // Only what comes back unchanged counts: iconv would turn a yen sign into a backslash.
        bytes += decoder.Convert(encoded) == character ? encoded : "?";
        text.remove_prefix(character.size());
    }
    return bytes;
}

std::u16string FromAnsi(std::string_view bytes) {
    Converter<char, char16_t> decoder(AnsiName(), Utf16);
    std::u16string text = decoder.Take(bytes);
    // Each turn gives up one byte and tries again behind it: in UTF-8 the bytes 61 FF 62 become
    // "a", U+FFFD, "b".
    while (!bytes.empty()) {
        bytes.remove_prefix(1);
        text += u'\uFFFD';
        text += decoder.Take(bytes);
    }
    return text;
}

}  // namespace platform
