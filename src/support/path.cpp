/*
 * Adds a final backslash where it is missing, so an empty path becomes a lone backslash.
 */
#include "support/path.h"

namespace basFunc {

std::u16string AddPathSeparator(const std::u16string& path) {
    return path.ends_with(u'\\') ? path : path + u'\\';
}

}  // namespace basFunc
