#include "fake_desktop.h"
#include "tick_schedule.h"

#include <gtest/gtest.h>

namespace tolvex {
namespace {

using namespace std::chrono;
using testing::at;

TEST(TickSchedule, NextTickFallsJustAfterTheNextWholeSecond)
{
    struct Case {
        LocalTime now;
        milliseconds delay;
    };
    for (const auto& [now, delay] : {Case{at(8, 0, 0, 0), 1002ms}, Case{at(8, 0, 0, 2), 1000ms},
                                     Case{at(8, 0, 0, 500), 502ms}, Case{at(8, 0, 0, 899), 103ms},
                                     // Just before a whole second: that second's tick, so the next is a second on.
                                     Case{at(8, 0, 0, 950), 1052ms}, Case{at(8, 0, 0, 998), 1004ms},
                                     Case{at(23, 59, 59, 500), 502ms}}) {
        EXPECT_EQ(delayToNextTick(now), delay) << (now - floor<seconds>(now)).count();
        const auto tick = now + delayToNextTick(now);
        EXPECT_EQ(tick - floor<seconds>(tick), 2ms);
    }
}

TEST(TickSchedule, SuccessiveTicksAreASecondApartOnTheSecond)
{
    auto now = at(7, 59, 58, 321);
    now += delayToNextTick(now);
    for (int i = 0; i < 5; ++i) {
        const auto next = now + delayToNextTick(now);
        EXPECT_EQ(next - now, 1000ms);
        now = next;
    }
    EXPECT_EQ(now, at(8, 0, 4, 2));
}

} // namespace
} // namespace tolvex
