#pragma once

#include <string>

namespace basFunc {

// The path with a backslash at its end, added unless there is one. It is a backslash on every
// system, also after a "/": the settings routines take it for a folder separator.
std::u16string AddPathSeparator(const std::u16string& path);

}  // namespace basFunc
