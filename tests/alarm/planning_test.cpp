#include "alarm.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tolvex {
namespace {

using namespace std::chrono_literals;
using testing::at;
using testing::FakeDesktop;
using Wakes = std::vector<LocalTime>;

// Stands in for the shell's two timers: each sleeps until the tick the alarm plans for it, and
// plans when it is enabled, before each of its ticks, and when the clock is set.
class PlannedTimers {
public:
    PlannedTimers(Alarm& alarm, FakeDesktop& desktop) : alarm_(alarm), desktop_(desktop)
    {
        desktop_.whenTimerEnabled = [this](Timer timer) { plan(timer); };
    }

    // Lets the clock run to `until`, waking only for planned ticks; returns when it woke.
    Wakes runUntil(LocalTime until)
    {
        Wakes wakes;
        while (!desktop_.closed) {
            const auto wake = nextWake();
            if (!wake || *wake > until)
                break;
            desktop_.clock = *wake;
            wakes.push_back(*wake);
            deliverDueTicks();
        }
        desktop_.clock = std::max(desktop_.clock, until);
        return wakes;
    }

    // The clock is set, and the shell hears of it at once: both timers plan afresh.
    void setClock(LocalTime time)
    {
        desktop_.clock = time;
        for (const Timer timer : {Timer::Timer1, Timer::Timer2})
            plan(timer);
    }

    // A tick planned by the old clock comes, but the clock was set back unheard of and reads `reading`.
    void tickComesReading(LocalTime reading)
    {
        for (auto& planned : planned_)
            planned = planned ? std::optional{reading} : std::nullopt;
        desktop_.clock = reading;
        deliverDueTicks();
    }

private:
    void plan(Timer timer)
    {
        auto& planned = planned_[index(timer)];
        planned =
            desktop_.timerEnabled(timer) ? std::optional{alarm_.nextTickThatMatters(desktop_.clock)} : std::nullopt;
    }

    std::optional<LocalTime> nextWake() const
    {
        std::optional<LocalTime> earliest;
        for (const auto& planned : planned_)
            if (planned && (!earliest || *planned < *earliest))
                earliest = planned;
        return earliest;
    }

    // The ringer first, as the handlers allow either order. Each plans its next tick before its
    // handler runs, since a handler may wait on a modal box.
    void deliverDueTicks()
    {
        for (const Timer timer : {Timer::Timer1, Timer::Timer2}) {
            auto& planned = planned_[index(timer)];
            if (desktop_.closed || !planned || *planned > desktop_.clock)
                continue;
            plan(timer);
            if (!desktop_.timerEnabled(timer))
                continue;
            timer == Timer::Timer1 ? alarm_.Timer1Timer() : alarm_.Timer2Timer();
        }
    }

    static std::size_t index(Timer timer) { return timer == Timer::Timer1 ? 0 : 1; }

    Alarm& alarm_;
    FakeDesktop& desktop_;
    std::array<std::optional<LocalTime>, 2> planned_;
};

class Planning : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Alarm alarm{desktop, desktop};
    PlannedTimers timers{alarm, desktop};

    Planning() { desktop.files.insert("/home/u/wake.sh"); }

    // No message, so that no box waits; the file opens at each firing.
    void armAt(const std::string& hour, const std::string& minute, LocalTime now)
    {
        alarm.CBox_Mess.set(false);
        alarm.CBox_File.set(true);
        alarm.Edit_File.setText("/home/u/wake.sh");
        alarm.Edit_H.setText(hour);
        alarm.Edit_M.setText(minute);
        desktop.clock = now;
        alarm.Pan_StartClick();
        ASSERT_TRUE(desktop.timerEnabled(Timer::Timer2));
        desktop.calls.clear();
    }

    std::ptrdiff_t firings() const
    {
        return std::count(desktop.calls.begin(), desktop.calls.end(), "open /home/u/wake.sh");
    }
};

TEST(PlanningFromArming, SleepsUntilTheFirstTickAfterTheMoment)
{
    struct Case {
        const char* name;
        LocalTime armed;
        LocalTime firstWake;
    };
    for (const auto& [name, armed, firstWake] : {
             Case{"well before", at(6, 15, 42, 317), at(8, 0, 0, 1)},
             Case{"just before", at(7, 59, 59, 998), at(8, 0, 0, 1)},
             Case{"at the moment", at(8, 0), at(8, 0, 0, 1)},
             Case{"just after, the minute still shown", at(8, 0, 0, 500), at(8, 0, 1, 1)},
         }) {
        FakeDesktop desktop;
        Alarm alarm{desktop, desktop};
        PlannedTimers timers{alarm, desktop};
        desktop.clock = armed;
        alarm.Edit_H.setText("8");
        alarm.Edit_M.setText("00");
        alarm.Pan_StartClick();

        EXPECT_EQ(timers.runUntil(at(8, 5)), Wakes{firstWake}) << name;
        EXPECT_EQ(desktop.calls.back(), "close") << name;
    }
}

TEST_F(Planning, ARepeatSleepsUntilItsNewMoment)
{
    alarm.CBox_Repeat.set(true);
    armAt("12", "00", at(11, 0));
    // The ringer planned its next second before the trigger moved the alarm on, and wakes once
    // more for it.
    EXPECT_EQ(timers.runUntil(at(12, 10)), (Wakes{at(12, 0, 0, 1), at(12, 0, 1, 1), at(12, 5, 0, 1)}));
    EXPECT_EQ(firings(), 2);
    EXPECT_EQ(desktop.calls.back(), "close");
}

TEST_F(Planning, AClockSetForwardPastTheMomentFiresAtTheNextTick)
{
    armAt("8", "00", at(7, 0));
    EXPECT_TRUE(timers.runUntil(at(7, 30)).empty());

    timers.setClock(at(9, 30, 0, 500)); // as after a resume from suspend
    EXPECT_EQ(timers.runUntil(at(9, 31)), Wakes{at(9, 30, 1, 1)});
    EXPECT_EQ(firings(), 1);
}

TEST_F(Planning, AClockSetBackNeverFiresEarlyNorTwice)
{
    alarm.CBox_Repeat.set(true);
    armAt("8", "00", at(7, 59, 59));
    timers.setClock(at(7, 0));
    EXPECT_TRUE(timers.runUntil(at(8, 0)).empty());
    EXPECT_EQ(timers.runUntil(at(8, 0, 0, 500)), Wakes{at(8, 0, 0, 1)});
    EXPECT_EQ(firings(), 1);

    // Back before the moment that has fired: only the repeat's own moment fires.
    timers.setClock(at(7, 59, 30));
    EXPECT_TRUE(timers.runUntil(at(8, 5)).empty());
    EXPECT_EQ(firings(), 1);
    EXPECT_EQ(timers.runUntil(at(8, 6)), Wakes{at(8, 5, 0, 1)});
    EXPECT_EQ(firings(), 2);
}

TEST_F(Planning, ATickThatFindsTheClockSetBackDoesNothingAndSleepsAgain)
{
    armAt("8", "00", at(7, 59, 50));
    timers.tickComesReading(at(7, 0, 10));
    EXPECT_TRUE(desktop.calls.empty());
    EXPECT_EQ(timers.runUntil(at(8, 1)), Wakes{at(8, 0, 0, 1)});
    EXPECT_EQ(firings(), 1);
}

} // namespace
} // namespace tolvex
