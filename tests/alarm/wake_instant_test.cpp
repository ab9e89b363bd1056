#include "wake_instant.h"

#include <gtest/gtest.h>

namespace tolvex {
namespace {

using namespace std::chrono;

// A zone an hour ahead of UTC that moves to two hours ahead at `change` (summer time begins),
// or back from two to one (it ends).
struct ChangingZone {
    SystemTime change;
    bool summerBegins;

    milliseconds operator()(SystemTime at) const { return (at < change) == summerBegins ? 1h : 2h; }
};

SystemTime utc(int hour, int minute)
{
    return SystemTime{sys_days{2026y / March / 29}} + hours{hour} + minutes{minute};
}

LocalTime local(int hour, int minute)
{
    return LocalTime{local_days{2026y / March / 29}} + hours{hour} + minutes{minute};
}

TEST(WakeInstant, ByTheOffsetWhileItHolds)
{
    const ChangingZone zone{utc(1, 0), true};
    EXPECT_EQ(wakeInstant(local(1, 30), utc(0, 0), zone), utc(0, 30));
    EXPECT_EQ(wakeInstant(local(8, 0), utc(2, 0), zone), utc(6, 0));
    // Already passed: at once.
    EXPECT_EQ(wakeInstant(local(0, 30), utc(0, 0), zone), utc(23, 30) - days{1});
}

TEST(WakeInstant, WhereTheOffsetChangesBeforeTheMomentAtTheChange)
{
    // At 01:00 UTC local time jumps from 02:00 to 03:00: 02:30 never shows, and 08:00 comes an
    // hour sooner than the old offset says. Either way the wait is planned again at the change.
    const ChangingZone spring{utc(1, 0), true};
    EXPECT_EQ(wakeInstant(local(2, 30), utc(0, 0), spring), utc(1, 0));
    EXPECT_EQ(wakeInstant(local(8, 0), utc(0, 0), spring), utc(1, 0));
    EXPECT_EQ(wakeInstant(local(8, 0), utc(1, 0), spring), utc(6, 0));

    // At 01:00 UTC local time goes back from 03:00 to 02:00: 02:30 first shows before the change.
    const ChangingZone autumn{utc(1, 0), false};
    EXPECT_EQ(wakeInstant(local(2, 30), utc(0, 0), autumn), utc(0, 30));
    EXPECT_EQ(wakeInstant(local(8, 0), utc(0, 0), autumn), utc(1, 0));
    EXPECT_EQ(wakeInstant(local(8, 0), utc(1, 0), autumn), utc(7, 0));
}

} // namespace
} // namespace tolvex
