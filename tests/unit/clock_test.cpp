#include "platform/clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// The work ends just after a tick, so the tick count overstates it as much as it can.
TEST(Clock, SleepingTheRestOfAPeriodNeverMakesItShort) {
    using namespace std::chrono_literals;
    for (int trial = 0; trial < 10; ++trial) {
        const auto start = std::chrono::steady_clock::now();
        const std::uint32_t startTick = platform::GetTickCount();
        while (platform::GetTickCount() == startTick) continue;
        platform::SleepEx(2, false);
        EXPECT_GE(std::chrono::steady_clock::now() - start, 3ms);
    }
}

}  // namespace
