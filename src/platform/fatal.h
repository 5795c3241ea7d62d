#pragma once

#include <string_view>

namespace platform {

// Ends a program that lacks what it needs to run: one line on standard error and a non-zero exit
// status.
[[noreturn]] void Fatal(std::string_view reason);

}  // namespace platform
