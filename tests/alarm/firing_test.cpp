/*
 * Tests what happens once the alarm moment has passed: the ringer's beeps, the message box, the
 * file opening, repeats and the window closing. The Firing fixture arms through Pan_StartClick and
 * then clears the log, so each test sees only calls made after arming. whileAlarmMessageOpen lets
 * seconds pass, or the form close, while the message is open. Parameter tables cover the order of
 * the actions and how a repeat moves the alarm time forward past the hour and past midnight.
 */
#include "alarm.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace tolvex {
namespace {

using testing::at;
using testing::FakeDesktop;
using testing::runSeconds;
using Calls = std::vector<std::string>;

// Inserted into the fake's files by the fixture, so the file check at arming passes.
constexpr const char* wakeScript = "/home/u/wake.sh";

class Firing : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Alarm alarm{desktop, desktop};

    Firing() { desktop.files.insert(wakeScript); }

    // Edit_File is set even when the file action is off, so turning it on later needs no path.
    void choose(bool message, bool file, bool repeat)
    {
        alarm.CBox_Mess.set(message);
        alarm.CBox_File.set(file);
        alarm.Edit_File.setText(wakeScript);
        alarm.CBox_Repeat.set(repeat);
    }

    // Arms for hour:minute with the clock a second before it, then forgets the arming calls.
    void armAt(const std::string& hour, const std::string& minute, LocalTime now)
    {
        alarm.Edit_H.setText(hour);
        alarm.Edit_M.setText(minute);
        desktop.clock = now;
        alarm.Pan_StartClick();
        // ASSERT in a void helper leaves only the helper, not the test, if arming was refused.
        ASSERT_EQ(desktop.calls.back(), "Timer2 on");
        desktop.calls.clear();
    }

    // Counts exact matches only, so "beep" and a message's full text are matched whole.
    std::ptrdiff_t count(const std::string& call) const
    {
        return std::count(desktop.calls.begin(), desktop.calls.end(), call);
    }
};

struct SequenceCase {
    std::string name;
    bool message, file;
    Calls expected;
};

// Makes gtest print the case name instead of raw bytes.
void PrintTo(const SequenceCase& c, std::ostream* os)
{
    *os << c.name;
}

class FiringSequence : public Firing, public ::testing::WithParamInterface<SequenceCase> {};

// Armed at 11:59:59, the first second reaches 12:00:00.000, which is not later; the second fires,
// and the hook lets two more seconds of ringer beeps pass while the message is open.
TEST_P(FiringSequence, RunsTheActionsInOrderThenEnds)
{
    const auto& param = GetParam();
    choose(param.message, param.file, false);
    armAt("12", "00", at(11, 59, 59));
    runSeconds(alarm, desktop, 1); // 12:00:00.000 is not yet later
    EXPECT_TRUE(desktop.calls.empty());

    // The ringer ticks first in this second, and goes on ticking while the message is open.
    desktop.whileAlarmMessageOpen = [&] { runSeconds(alarm, desktop, 2); };
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(desktop.calls, param.expected);
    // No repeat is chosen, so the trigger stays off after closing.
    EXPECT_FALSE(desktop.timerEnabled(Timer::Timer2));
}

INSTANTIATE_TEST_SUITE_P(
    Actions, FiringSequence,
    ::testing::Values(
        SequenceCase{
            "MessageOnly",
            true,
            false,
            {"beep", "Timer2 off", "alarm message: Время истекло !", "beep", "beep", "alarm message closed", "close"}},
        SequenceCase{"FileOnly", false, true, {"beep", "Timer2 off", "beep", "beep", "open /home/u/wake.sh", "close"}},
        SequenceCase{"MessageThenFile",
                     true,
                     true,
                     {"beep", "Timer2 off", "alarm message: Время истекло !", "beep", "beep", "alarm message closed",
                      "beep", "beep", "open /home/u/wake.sh", "close"}}),
    [](const auto& testInfo) { return testInfo.param.name; });

// Armed at 12:00:30, past the moment within the same minute, so the first tick fires; the exact
// text "alarm message: " proves the empty text still opened the box.
TEST_F(Firing, AnEmptyMessageStillShowsTheBox)
{
    alarm.Edit_Mes.setText("");
    armAt("12", "00", at(12, 0, 30));
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(count("alarm message: "), 1);
}

// A repeat count of 0 gives a single firing, then the window closes within the ten minutes.
TEST_F(Firing, RepeatWithCountZeroRunsOnce)
{
    choose(true, false, true);
    alarm.Edit_RK.setText("0");
    armAt("12", "00", at(11, 59, 59));
    runSeconds(alarm, desktop, 10 * 60);
    EXPECT_EQ(count("alarm message: Время истекло !"), 1);
    EXPECT_EQ(desktop.calls.back(), "close");
}

// With the default repeat settings, one firing moves the alarm to 12:05, shown without a leading
// zero, drops the count to 0 and enables Timer2 again; the second firing then ends the run.
TEST_F(Firing, DefaultRepeatFiresTwiceFiveMinutesApartThenEnds)
{
    choose(true, true, true);
    armAt("12", "00", at(11, 59, 59));
    std::vector<std::string> firedAt;
    desktop.whileAlarmMessageOpen = [&] {
        firedAt.push_back(twoDigitHour(desktop.clock) + ":" + twoDigitMinute(desktop.clock));
    };

    // 12:00:00 is not later, 12:00:01 fires.
    runSeconds(alarm, desktop, 2);
    EXPECT_EQ(alarm.Edit_H.text(), "12");
    EXPECT_EQ(alarm.Edit_M.text(), "5");
    EXPECT_EQ(alarm.Edit_RK.text(), "0");
    EXPECT_EQ(alarm.caption.value(), "Звонок в 12:5");
    EXPECT_TRUE(desktop.timerEnabled(Timer::Timer2));
    EXPECT_EQ(desktop.calls.back(), "Timer2 on");

    runSeconds(alarm, desktop, 10 * 60);
    EXPECT_EQ(firedAt, (std::vector<std::string>{"12:00", "12:05"}));
    EXPECT_EQ(count("open /home/u/wake.sh"), 2);
    EXPECT_EQ(count("close"), 1);
    EXPECT_EQ(desktop.calls.back(), "close");
}

// dayOfNextFiring is 2 when the interval carries past midnight.
struct CarryCase {
    std::string hour, minute, interval;
    std::string newHour, newMinute;
    int dayOfNextFiring;
};

void PrintTo(const CarryCase& c, std::ostream* os)
{
    *os << c.hour << ':' << c.minute << " + " << c.interval;
}

class RepeatCarry : public Firing, public ::testing::WithParamInterface<CarryCase> {};

// Armed 500 ms into the alarm minute, so the first second fires. The new moment is then probed at
// 1 ms before, exactly at it and 1 ms after; only the last fires, and the used-up count closes the
// form.
TEST_P(RepeatCarry, MovesTheAlarmOnAsAClockDoes)
{
    const auto& c = GetParam();
    choose(true, false, true);
    alarm.CBox_Repeat.set(true);
    alarm.Edit_RM.setText(c.interval);
    const int hour = std::stoi(c.hour);
    const int minute = std::stoi(c.minute);
    armAt(c.hour, c.minute, at(hour, minute, 0, 500));
    runSeconds(alarm, desktop, 1);
    ASSERT_EQ(count("alarm message: Время истекло !"), 1);
    EXPECT_EQ(alarm.Edit_H.text(), c.newHour);
    EXPECT_EQ(alarm.Edit_M.text(), c.newMinute);
    EXPECT_EQ(alarm.caption.value(), "Звонок в " + c.newHour + ":" + c.newMinute);

    // Silent until the new moment, then the second firing.
    const auto next = at(std::stoi(c.newHour), std::stoi(c.newMinute), 0, 0, c.dayOfNextFiring);
    desktop.calls.clear();
    desktop.clock = next - std::chrono::milliseconds{1};
    alarm.Timer1Timer();
    alarm.Timer2Timer();
    desktop.clock = next;
    alarm.Timer1Timer();
    alarm.Timer2Timer();
    EXPECT_TRUE(desktop.calls.empty());
    desktop.clock = next + std::chrono::milliseconds{1};
    alarm.Timer2Timer();
    EXPECT_EQ(count("alarm message: Время истекло !"), 1);
    EXPECT_EQ(desktop.calls.back(), "close");
}

// Worked carry: 23:59 + 59 minutes is 1498 minutes, less 1440 gives 0:58 on day 2; an hour that
// does not change keeps its typed "07", while a carried hour is written without a leading zero.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatCarry,
    ::testing::Values(CarryCase{"12", "00", "5", "12", "5", 1}, CarryCase{"07", "00", "5", "07", "5", 1},
                      CarryCase{"09", "55", "10", "10", "5", 1}, CarryCase{"12", "55", "10", "13", "5", 1},
                      CarryCase{"23", "55", "10", "0", "5", 2}, CarryCase{"23", "59", "59", "0", "58", 2}));

// An interval of 0 keeps the moment at 9:30, which has already passed, so each of the three ticks
// fires: the first firing plus two repeats.
TEST_F(Firing, RepeatWithIntervalZeroFiresAgainAtTheNextTick)
{
    choose(true, false, true);
    alarm.Edit_RM.setText("0");
    alarm.Edit_RK.setText("2");
    armAt("9", "30", at(9, 30, 0, 500));
    runSeconds(alarm, desktop, 3);
    EXPECT_EQ(count("alarm message: Время истекло !"), 3);
    EXPECT_EQ(alarm.Edit_M.text(), "30");
    EXPECT_EQ(desktop.calls.back(), "close");
}

// The ringer beeps once before the trigger fires at 12:00:01, then three more times during the
// three seconds spent in the message, making 4.
TEST_F(Firing, RingerBeepsEachSecondOnlyWhileTheMomentHasPassed)
{
    choose(true, false, true);
    alarm.Edit_RK.setText("1");
    armAt("12", "00", at(11, 59, 58));
    desktop.whileAlarmMessageOpen = [&] { runSeconds(alarm, desktop, 3); };

    runSeconds(alarm, desktop, 2); // 11:59:59 and 12:00:00: not yet
    EXPECT_EQ(count("beep"), 0);
    runSeconds(alarm, desktop, 1); // fires at 12:00:01; three more seconds pass in the message
    EXPECT_EQ(count("beep"), 4);

    desktop.calls.clear(); // the repeat moved the alarm to 12:05, now in the future
    runSeconds(alarm, desktop, 60);
    EXPECT_EQ(count("beep"), 0);
}

// A forward jump of 1.5 hours, far past 8:00, fires at the first tick after it, not tomorrow.
TEST_F(Firing, AClockThatJumpsPastTheMomentFiresAtTheNextTick)
{
    armAt("8", "00", at(7, 0));
    runSeconds(alarm, desktop, 1);
    EXPECT_TRUE(desktop.calls.empty());

    desktop.clock = at(9, 30, 0, 500); // as after a resume from suspend
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(count("alarm message: Время истекло !"), 1);
}

// 7:00 plus 3599 seconds is 7:59:59, still silent; of the next two seconds, 8:00:00 is not later
// and 8:00:01 fires.
TEST_F(Firing, AClockSetBackDoesNotFireEarly)
{
    armAt("8", "00", at(7, 59, 59));
    desktop.clock = at(7, 0); // corrected back by an hour before the moment came
    runSeconds(alarm, desktop, 59 * 60 + 59);
    EXPECT_TRUE(desktop.calls.empty());
    runSeconds(alarm, desktop, 2);
    EXPECT_EQ(count("alarm message: Время истекло !"), 1);
    EXPECT_EQ(desktop.clock, at(8, 0, 1));
}

// Closing during the message leaves only the ringer's beep, opens no file and never reaches
// "close", and the trigger ends disabled.
TEST_F(Firing, SwitchedOffWhileTheMessageIsOpenRunsNothingMore)
{
    choose(true, true, true);
    armAt("12", "00", at(12, 0, 1));
    desktop.whileAlarmMessageOpen = [&] { alarm.FormClose(); };
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(count("beep"), 1); // the ringer's, before the message
    EXPECT_EQ(count("open /home/u/wake.sh"), 0);
    EXPECT_EQ(desktop.calls.back(), "alarm message closed");
    EXPECT_FALSE(desktop.timerEnabled(Timer::Timer2));
}

// Changing the minute after arming updates the tooltip at once; five ticks report the invalid time
// once and leave both timers enabled.
TEST_F(Firing, AnAlarmTimeThatStopsBeingATimeIsReportedOnceAndNothingRuns)
{
    armAt("12", "00", at(11, 0));
    alarm.Edit_M.setText("-5");
    runSeconds(alarm, desktop, 5);
    EXPECT_EQ(desktop.calls, (Calls{"tooltip: Звонок в 12:-5", "message: '12:-5:00' is not a valid time."}));
    EXPECT_TRUE(desktop.timerEnabled(Timer::Timer1));
    EXPECT_TRUE(desktop.timerEnabled(Timer::Timer2));
}

} // namespace
} // namespace tolvex
