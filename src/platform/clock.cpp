#include "platform/clock.h"

#include <chrono>
#include <thread>

namespace platform {

using Clock = std::chrono::steady_clock;
using Ticks = std::chrono::milliseconds;

std::uint32_t GetTickCount() {
    const Ticks ticks = std::chrono::floor<Ticks>(Clock::now().time_since_epoch());
    return static_cast<std::uint32_t>(ticks.count());
}

void SleepEx(std::uint32_t milliseconds, bool /*alertable*/) {
    // Counted from the next whole tick: a difference of two tick counts can overstate the time
    // spent by up to a tick, and a caller who sleeps "the rest" would wake that much too early.
    std::this_thread::sleep_until(std::chrono::ceil<Ticks>(Clock::now()) + Ticks{milliseconds});
}

}  // namespace platform
