#pragma once

#include <cstdint>

// Built as a library of its own, so that the tests can link a scripted clock in its place.
namespace platform {

// Milliseconds since some moment in the past; wraps around after 2^32.
std::uint32_t GetTickCount();

// Sleeps for at least that long. Nothing here can alert a sleeper, so `alertable` changes nothing.
void SleepEx(std::uint32_t milliseconds, bool alertable);

}  // namespace platform
