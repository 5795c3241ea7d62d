#pragma once

#include <string>

// One key of a settings file. The game itself keeps no settings. A path that the ANSI code page
// cannot express names no file.
namespace basFunc {

// The key's value, or the default if the file, the section or the key is missing. Either is cut to
// 254 bytes of the ANSI code page.
std::u16string ReadIniString(std::u16string section, std::u16string key,
                             std::u16string defaultValue, std::u16string filePath);

// "1" once written. "0", and an untouched file, if the write failed or was refused: a line break in
// a value, for one, would plant other keys.
std::u16string WriteIniString(std::u16string section, std::u16string key, std::u16string value,
                              std::u16string filePath);

}  // namespace basFunc
