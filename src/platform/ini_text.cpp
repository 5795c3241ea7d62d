#include "platform/ini_text.h"

#include <algorithm>

#include "platform/code_page.h"

// In code page 932 the second byte of a character can look like a bracket or a letter, so names are
// decoded before they are searched or compared. It never looks like a blank, a line end or "=".
namespace platform::ini {
namespace {

using Bytes = std::string_view;
using Name = std::u16string;

constexpr Bytes ByteOrderMark = "\xEF\xBB\xBF";

template <typename Char>
std::basic_string_view<Char> Trim(std::basic_string_view<Char> text) {
    const auto isBlank = [](Char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

Name Comparable(std::u16string_view text) {
    Name name(Trim(text));
    for (char16_t& c : name) {
        if (c >= u'A' && c <= u'Z') c += u'a' - u'A';
    }
    return name;
}

Name NameOf(Bytes bytes) {
    return Comparable(FromAnsi(bytes));
}

// A header that lacks its "]" takes the rest of the line for its name.
Name SectionOf(Bytes header) {
    const std::u16string text = FromAnsi(header.substr(1));
    return Comparable(text.substr(0, text.find(u']')));
}

// With its line end.
Bytes TakeLine(Bytes& text) {
    const Bytes line = text.substr(0, std::min(text.find('\n'), text.size() - 1) + 1);
    text.remove_prefix(line.size());
    return line;
}

struct Place {
    std::optional<Bytes> Value;             // a part of the text searched
    std::optional<std::size_t> SectionEnd;  // behind the section's last entry
};

Place Locate(Bytes text, const Name& section, const Name& key) {
    Place place;
    bool inSection = false;
    Bytes rest = text.substr(text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    while (!rest.empty() && !place.Value) {
        const Bytes line = Trim(TakeLine(rest));
        const std::size_t equals = line.find('=');
        if (line.starts_with('[')) {
            inSection = SectionOf(line) == section;
        } else if (!inSection || line.starts_with(';') || equals == Bytes::npos) {
            continue;
        } else if (NameOf(line.substr(0, equals)) == key) {
            place.Value = Trim(line.substr(equals + 1));
        }
        if (inSection) place.SectionEnd = text.size() - rest.size();
    }
    return place;
}

// New lines end as the file's own do.
Bytes LineEndOf(Bytes text) {
    return text.find("\r\n") == Bytes::npos && text.find('\n') != Bytes::npos ? "\n" : "\r\n";
}

}  // namespace

std::optional<Bytes> Find(Bytes text, Bytes section, Bytes key) {
    return Locate(text, NameOf(section), NameOf(key)).Value;
}

bool CanStore(Bytes section, Bytes key, Bytes value) {
    const auto isOneLine = [](Bytes bytes) {
        return bytes.find_first_of(Bytes("\r\n\0", 3)) == Bytes::npos;
    };
    const Name keyName = NameOf(key);
    return isOneLine(section) && isOneLine(key) && isOneLine(value) &&
           NameOf(section).find(u']') == Name::npos && keyName.find(u'=') == Name::npos &&
           !keyName.empty() && !keyName.starts_with(u'[') && !keyName.starts_with(u';');
}

std::string With(Bytes text, Bytes section, Bytes key, Bytes value) {
    const Place place = Locate(text, NameOf(section), NameOf(key));
    if (place.Value) {
        const auto at = static_cast<std::size_t>(place.Value->data() - text.data());
        return std::string(text).replace(at, place.Value->size(), value);
    }
    const Bytes lineEnd = LineEndOf(text);
    const std::size_t at = place.SectionEnd.value_or(text.size());
    std::string result(text.substr(0, at));
    if (!result.empty() && !result.ends_with('\n')) result.append(lineEnd);
    if (!place.SectionEnd) result.append("[").append(section).append("]").append(lineEnd);
    return result.append(key).append("=").append(value).append(lineEnd).append(text.substr(at));
}

}  // namespace platform::ini
