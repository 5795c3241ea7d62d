#pragma once

#include <string>
#include <vector>

#include "picture.h"

// The bytes of the files.
namespace art {

// 8 bits per pixel with 256 palette entries, uncompressed. Transparent pixels become `background`.
std::string BitmapFile(const Picture& picture, Colour background);

std::string IconFile(const std::vector<Picture>& images);

}  // namespace art
