#include "platform/fatal.h"

#include <cstdlib>
#include <iostream>

namespace platform {

void Fatal(std::string_view reason) {
    std::cerr << "quorvel: " << reason << '\n';
    // No destructors run: the window library may be only half started.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace platform
