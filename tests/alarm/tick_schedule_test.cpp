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
    for (const auto& [now, delay] : {Case{at(8, 0, 0, 0), 1005ms}, Case{at(8, 0, 0, 5), 1000ms},
                                     Case{at(8, 0, 0, 500), 505ms}, Case{at(8, 0, 0, 899), 106ms},
                                     // Just before a whole second: that second's tick, so the next is a second on.
                                     Case{at(8, 0, 0, 950), 1055ms}, Case{at(8, 0, 0, 998), 1007ms},
                                     Case{at(23, 59, 59, 500), 505ms}}) {
        EXPECT_EQ(delayToNextTick(now), delay) << (now - floor<seconds>(now)).count();
        const auto tick = now + delayToNextTick(now);
        EXPECT_EQ(tick - floor<seconds>(tick), 5ms);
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
    EXPECT_EQ(now, at(8, 0, 4, 5));
}

} // namespace
} // namespace tolvex
