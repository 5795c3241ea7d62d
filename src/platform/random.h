#pragma once

namespace platform {

// The next value, uniform in [0, 1), of one sequence that is the same on every run and system.
float NextRandom();

}  // namespace platform
