#pragma once

#include <cstdint>
#include <string_view>

// One key of an INI file. All texts are in the ANSI code page, and a backslash in the path
// separates folders. An empty path names no file.
namespace platform {

// Writes the value, or the default if there is none to be read, into `buffer`: at most size - 1
// bytes and a NUL. Returns the number of bytes before the NUL.
std::uint32_t GetPrivateProfileStringA(std::string_view section, std::string_view key,
                                       std::string_view defaultValue, char* buffer,
                                       std::uint32_t size, std::string_view path);

// Creates the file, section or key as needed. Returns 1, or 0 and leaves the file untouched if the
// write fails or the entry would change the file's structure.
std::int32_t WritePrivateProfileStringA(std::string_view section, std::string_view key,
                                        std::string_view value, std::string_view path);

}  // namespace platform
