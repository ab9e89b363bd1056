/*
 * Tests nextTick and plannedTick. nextTick always lands exactly 1 ms after a whole second and
 * skips a second when the following whole second is too near. In the cases shown, 102 ms ahead is
 * kept and 51 ms ahead is skipped. plannedTick plans 1 ms past a moment that is not yet past, and
 * otherwise falls back to nextTick.
 */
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
    for (const auto& [now, delay] :
         {Case{at(8, 0, 0, 0), 1001ms}, Case{at(8, 0, 0, 1), 1000ms}, Case{at(8, 0, 0, 500), 501ms},
          Case{at(8, 0, 0, 899), 102ms},
          // Just before a whole second: that second's tick, so the next is a second on.
          Case{at(8, 0, 0, 950), 1051ms}, Case{at(8, 0, 0, 998), 1003ms}, Case{at(23, 59, 59, 500), 501ms}}) {
        const auto tick = nextTick(now);
        // The streamed milliseconds within the second identify a failing case.
        EXPECT_EQ(tick - now, delay) << (now - floor<seconds>(now)).count();
        // Every tick lands exactly 1 ms after a whole second.
        EXPECT_EQ(tick - floor<seconds>(tick), 1ms);
    }
}

TEST(TickSchedule, SuccessiveTicksAreASecondApartOnTheSecond)
{
    // The first tick from 7:59:58.321 is 7:59:59.001; five steps of exactly 1000 ms reach
    // 8:00:04.001.
    auto now = nextTick(at(7, 59, 58, 321));
    for (int i = 0; i < 5; ++i) {
        const auto next = nextTick(now);
        EXPECT_EQ(next - now, 1000ms);
        now = next;
    }
    EXPECT_EQ(now, at(8, 0, 4, 1));
}

TEST(TickSchedule, WhileTheMomentLiesAheadOnlyTheFirstTickAfterItIsPlanned)
{
    struct Case {
        const char* name;
        LocalTime now;
        LocalTime planned;
    };
    const auto moment = at(12, 0);
    // At 11:59:59.990, nextTick alone would skip to 12:00:01.001, and at 12:00:00.000 it gives
    // 12:00:01.001, but a moment not yet past pulls the plan to 12:00:00.001.
    for (const auto& [name, now, planned] : {
             Case{"armed hours before", at(9, 13, 7, 250), at(12, 0, 0, 1)},
             Case{"a second before", at(11, 59, 59), at(12, 0, 0, 1)},
             Case{"a tick that came a little early", at(11, 59, 59, 990), at(12, 0, 0, 1)},
             Case{"at the moment itself, not yet later", at(12, 0), at(12, 0, 0, 1)},
             Case{"just after: the next tick", at(12, 0, 0, 1), at(12, 0, 1, 1)},
             Case{"long after: the next tick", at(12, 40, 10, 500), at(12, 40, 11, 1)},
         })
        EXPECT_EQ(plannedTick(moment, now), planned) << name;
}

TEST(TickSchedule, WithoutAMomentEveryTickIsPlanned)
{
    // 9:00:00.300 gives plain nextTick, 9:00:01.001.
    EXPECT_EQ(plannedTick(std::nullopt, at(9, 0, 0, 300)), at(9, 0, 1, 1));
}

} // namespace
} // namespace tolvex
