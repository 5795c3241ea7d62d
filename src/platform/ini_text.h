#pragma once

#include <optional>
#include <string>
#include <string_view>

// The contents of an INI file, in the ANSI code page: "[section]" and "key=value" lines, comment
// lines that begin with ";", LF or CR LF. Names ignore ASCII case, blanks around names and values
// do not count, and the first match wins.
namespace platform::ini {

std::optional<std::string_view> Find(std::string_view text, std::string_view section,
                                     std::string_view key);

// False for an entry that would change the file's structure, or that holds a NUL.
bool CanStore(std::string_view section, std::string_view key, std::string_view value);

// The text with that entry set. Every other line stays byte for byte.
std::string With(std::string_view text, std::string_view section, std::string_view key,
                 std::string_view value);

}  // namespace platform::ini
