#pragma once

#include <string>
#include <string_view>

#include "platform/surface.h"

// The files of resources/, which the build puts inside the executable. One that is missing or
// unreadable is fatal.
namespace platform {

std::string_view LoadResource(std::string_view name);

// The whole text of "<number>.txt".
std::u16string LoadStringResource(int number);

Surface LoadBitmapResource(std::string_view name);

[[noreturn]] void ResourceFailure(std::string_view name, std::string_view problem);

}  // namespace platform
