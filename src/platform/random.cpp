#include "platform/random.h"

#include <random>

namespace platform {

float NextRandom() {
    static std::mt19937 generator;
    // The top 24 bits fit a float exactly. The standard distributions differ between libraries
    // and can return 1.0.
    return static_cast<float>(generator() >> 8) * 0x1p-24F;
}

}  // namespace platform
