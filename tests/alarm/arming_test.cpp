/*
 * Tests that Pan_StartClick either arms the alarm or refuses with exactly one message, and that
 * the armed alarm fires at the first tick strictly after its moment. Arming, as recorded by the
 * fake, hides the form, shows the tray icon with the caption, then enables Timer1 and then Timer2.
 * A refusal records only the message. The checks run in a fixed order: an action must be chosen,
 * then the chosen file must exist, then the time must be valid. An alarm time earlier than the
 * clock rolls over to the next day.
 */
#include "alarm.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

using testing::at;
using testing::FakeDesktop;
using testing::runSeconds;
using Calls = std::vector<std::string>;

// FakeDesktop serves as both the Platform and the Window of the alarm, so every call lands in one
// ordered list.
class Arming : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Alarm alarm{desktop, desktop};

    // Only writes the text; nothing is checked until Pan_StartClick.
    void setAlarmTime(const std::string& hour, const std::string& minute)
    {
        alarm.Edit_H.setText(hour);
        alarm.Edit_M.setText(minute);
    }
};

// With the default fields, the tooltip shows 12:00, and the fake clock starts at 10:00, so arming
// succeeds.
TEST_F(Arming, HidesShowsTheTrayIconThenStartsRingerAndTrigger)
{
    alarm.Pan_StartClick();
    EXPECT_EQ(desktop.calls, (Calls{"hide", "tray: Звонок в 12:00", "Timer1 on", "Timer2 on"}));
}

TEST_F(Arming, RefusesWithoutAnyAction)
{
    alarm.CBox_Mess.set(false);
    alarm.Pan_StartClick();
    EXPECT_EQ(desktop.calls, Calls{"message: Выбери действие по истечении времени."});
}

// The missing file is refused whether or not the message action is also chosen, once for each
// click.
TEST_F(Arming, RefusesAFileThatIsNotThere)
{
    alarm.CBox_File.set(true); // the default path "c:\" is no file
    alarm.Pan_StartClick();
    alarm.CBox_Mess.set(false);
    alarm.Pan_StartClick();
    EXPECT_EQ(desktop.calls, (Calls{"message: Файл для открытия не найден.", "message: Файл для открытия не найден."}));
}

TEST_F(Arming, AcceptsAFileThatIsThere)
{
    desktop.files.insert("/home/u/wake.sh");
    alarm.CBox_Mess.set(false);
    alarm.CBox_File.set(true);
    alarm.Edit_File.setText("/home/u/wake.sh");
    alarm.Pan_StartClick();
    EXPECT_EQ(desktop.calls, (Calls{"hide", "tray: Звонок в 12:00", "Timer1 on", "Timer2 on"}));
}

// Each case clears the log first, and the reported text puts the fields together as
// hour:minute:00, so a sign in either field is refused.
TEST_F(Arming, RefusesAnAlarmTimeThatIsNoTimeOfDay)
{
    for (const auto& [hour, minute, message] : {std::tuple{"-5", "00", "'-5:00:00' is not a valid time."},
                                                std::tuple{"12", "$A", "'12:$A:00' is not a valid time."},
                                                std::tuple{"+7", "00", "'+7:00:00' is not a valid time."}}) {
        desktop.calls.clear();
        setAlarmTime(hour, minute);
        alarm.Pan_StartClick();
        EXPECT_EQ(desktop.calls, Calls{std::string("message: ") + message});
    }
}

// With an invalid time, the first click reports only the missing action and the second only the
// missing file, never the time.
TEST_F(Arming, ChecksTheActionBeforeTheFileAndTheFileBeforeTheTime)
{
    setAlarmTime("-5", "00");
    alarm.CBox_Mess.set(false);
    alarm.Pan_StartClick();
    alarm.CBox_File.set(true);
    alarm.Pan_StartClick();
    EXPECT_EQ(desktop.calls,
              (Calls{"message: Выбери действие по истечении времени.", "message: Файл для открытия не найден."}));
}

// After FormCreate at 14:37:20, the alarm fires at the first tick, so the minute in the fields
// counts as still due, unlike 14:36 in AMinuteAlreadyGoneWaitsForTomorrow.
TEST_F(Arming, TheShownMinuteFiresAtTheFirstTick)
{
    desktop.clock = at(14, 37, 20);
    alarm.FormCreate();
    alarm.Pan_StartClick();
    desktop.calls.clear();
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(desktop.calls,
              (Calls{"beep", "Timer2 off", "alarm message: Время истекло !", "alarm message closed", "close"}));
}

TEST_F(Arming, FiresOnlyStrictlyAfterTheAlarmMoment)
{
    setAlarmTime("8", "00");
    desktop.clock = at(7, 59, 58);
    alarm.Pan_StartClick();
    desktop.calls.clear();

    for (const auto moment : {at(7, 59, 59), at(7, 59, 59, 999), at(8, 0, 0, 0)}) {
        desktop.clock = moment;
        alarm.Timer1Timer();
        alarm.Timer2Timer();
    }
    EXPECT_TRUE(desktop.calls.empty());

    desktop.clock = at(8, 0, 0, 1);
    alarm.Timer2Timer();
    EXPECT_EQ(desktop.calls.front(), "Timer2 off");
}

// 20 minutes of seconds from 23:50 end at exactly 00:10:00 on day 2, not yet later; one more
// second fires, with the ringer's beep at index 0.
TEST_F(Arming, AnEarlierTimeOfDayMeansTomorrow)
{
    setAlarmTime("00", "10");
    desktop.clock = at(23, 50);
    alarm.Pan_StartClick();
    desktop.calls.clear();

    runSeconds(alarm, desktop, 20 * 60); // up to 00:10:00 of the next day
    EXPECT_TRUE(desktop.calls.empty());
    runSeconds(alarm, desktop, 1);
    EXPECT_EQ(desktop.calls.at(1), "Timer2 off");
    EXPECT_EQ(desktop.clock, at(0, 10, 1, 0, 2));
}

TEST_F(Arming, AMinuteAlreadyGoneWaitsForTomorrow)
{
    setAlarmTime("14", "36");
    desktop.clock = at(14, 37, 20);
    alarm.Pan_StartClick();
    desktop.calls.clear();

    runSeconds(alarm, desktop, 60);
    EXPECT_TRUE(desktop.calls.empty());

    desktop.clock = at(14, 36, 0, 1, 2);
    alarm.Timer2Timer();
    EXPECT_EQ(desktop.calls.front(), "Timer2 off");
}

} // namespace
} // namespace tolvex
