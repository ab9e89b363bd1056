/*
 * Drives Alarm against a FakeDesktop that records each effect it is asked for as a string in
 * calls; each test then compares those lists to check the window's rules. The tests cover what
 * Esc, Enter, the panels, the tray icon and closing do, that the switch-off question is open at
 * most once, and how the tooltip follows the caption. The fake's answerSwitchOff and
 * whileAlarmMessageOpen callbacks let a test act while a question or the alarm's message is open.
 * runSeconds advances the fake clock through the timers.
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

class WindowRules : public ::testing::Test {
protected:
    FakeDesktop desktop;
    // The same fake is passed for both constructor arguments, so every effect the alarm causes
    // lands in the one calls list.
    Alarm alarm{desktop, desktop};

    // Armed for 12:00 at 11:00, so that nothing rings during the test unless it lets time run.
    void armForNoon()
    {
        desktop.clock = at(11, 0);
        alarm.Edit_H.setText("12");
        alarm.Edit_M.setText("00");
        alarm.Pan_StartClick();
        // ASSERT_TRUE in a void helper only returns from the helper. Timer2 being enabled confirms
        // that Pan_StartClick really armed.
        ASSERT_TRUE(desktop.timerEnabled(Timer::Timer2));
        // Clearing the list leaves each test with only the effects of its own steps.
        desktop.calls.clear();
    }

    int count(const std::string& call) const
    {
        return static_cast<int>(std::count(desktop.calls.begin(), desktop.calls.end(), call));
    }
};

// One row of the key table. name becomes the gtest name, usedUp is what FormKeyPress must return,
// and calls lists the expected effects in order.
struct KeyCase {
    const char* name;
    char32_t key;
    bool usedUp;
    Calls calls;
};

class FormKeys : public WindowRules, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(FormKeys, EscClosesAndGoesOnEnterArmsAndIsUsedUpOthersPass)
{
    const auto& c = GetParam();
    EXPECT_EQ(alarm.FormKeyPress(c.key), c.usedUp);
    EXPECT_EQ(desktop.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormKeys,
    ::testing::Values(KeyCase{"Esc", escapeKey, false, {"close"}},
                      KeyCase{"Enter", enterKey, true, {"hide", "tray: Звонок в 12:00", "Timer1 on", "Timer2 on"}},
                      KeyCase{"Letter", U'a', false, {}}, KeyCase{"Cyrillic", U'ч', false, {}},
                      KeyCase{"Tab", U'\t', false, {}}, KeyCase{"LineFeed", U'\n', false, {}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(WindowRules, EnterRefusesAsTheStartPanelDoes)
{
    // With CBox_Mess cleared, Enter only shows the refusal message and arms nothing, yet it still
    // reports the key as used up.
    alarm.CBox_Mess.set(false);
    EXPECT_TRUE(alarm.FormKeyPress(enterKey));
    EXPECT_EQ(desktop.calls, Calls{"message: Выбери действие по истечении времени."});
}

TEST_F(WindowRules, CancelPanelClosesWithoutAsking)
{
    armForNoon();
    alarm.Pan_CancelClick();
    EXPECT_EQ(desktop.calls, Calls{"close"});
}

TEST_F(WindowRules, TrayClickAsksAndOnlyYesCloses)
{
    armForNoon();
    alarm.RxTrayIcon1Click();
    // The fake's default answer is no, so the first click leaves the alarm armed with Timer2 still
    // on.
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no"}));
    EXPECT_TRUE(desktop.timerEnabled(Timer::Timer2));

    desktop.answerSwitchOff = [] { return true; };
    alarm.RxTrayIcon1Click();
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no", "ask switch off", "yes", "close"}));
}

TEST_F(WindowRules, AClickWhileTheQuestionIsOpenAsksNoSecondOne)
{
    armForNoon();
    // With no answer callback the question stays open until answerTheQuestion. A second click
    // during that time must not add another "ask switch off".
    desktop.answerSwitchOff = nullptr; // the question stays open beside the window
    alarm.RxTrayIcon1Click();
    alarm.RxTrayIcon1Click();
    EXPECT_EQ(desktop.calls, Calls{"ask switch off"});

    desktop.answerTheQuestion(false);
    alarm.RxTrayIcon1Click(); // once answered, the next click asks again
    desktop.answerTheQuestion(true);
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no", "ask switch off", "yes", "close"}));
}

TEST_F(WindowRules, AClickDuringAWaitingQuestionAsksNoSecondOne)
{
    armForNoon();
    // This click comes from inside the answer callback, while the first question is still waiting,
    // so it must ask nothing.
    desktop.answerSwitchOff = [this] {
        alarm.RxTrayIcon1Click();
        return false;
    };
    alarm.RxTrayIcon1Click();
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no"}));
}

// The question, open first, stays answerable over the alarm's message: a Yes there switches the
// alarm off at once, and nothing more of the firing runs.
TEST_F(WindowRules, YesToAnOpenQuestionEndsTheAlarmWhileItsMessageIsOpen)
{
    // A file to open makes the cut-off visible: after the Yes, no "open" call may follow the
    // message.
    alarm.CBox_File.set(true);
    desktop.files.insert("/home/u/wake.sh");
    alarm.Edit_File.setText("/home/u/wake.sh");
    armForNoon();
    desktop.answerSwitchOff = nullptr;
    alarm.RxTrayIcon1Click();
    desktop.whileAlarmMessageOpen = [this] {
        desktop.answerTheQuestion(true);
        alarm.FormClose(); // as the window's closing does
    };
    // One second before noon. Two seconds of running cross 12:00 and fire once.
    desktop.clock = at(11, 59, 59);
    runSeconds(alarm, desktop, 2);
    EXPECT_EQ(count("alarm message: Время истекло !"), 1);
    EXPECT_EQ(count("close"), 1);
    EXPECT_EQ(count("open /home/u/wake.sh"), 0);
}

TEST_F(WindowRules, TheQuestionCanBeAskedWhileTheAlarmsMessageIsOpen)
{
    armForNoon();
    desktop.clock = at(11, 59, 59);
    desktop.whileAlarmMessageOpen = [this] {
        desktop.answerSwitchOff = [] { return true; };
        alarm.RxTrayIcon1Click();
        alarm.FormClose(); // as the window's closing does
    };
    runSeconds(alarm, desktop, 2);
    EXPECT_EQ(count("ask switch off"), 1);
    EXPECT_EQ(count("close"), 1);
    // The firing still finishes its own message after the Yes closed the window, so "alarm message
    // closed" is the last effect.
    EXPECT_EQ(desktop.calls.back(), "alarm message closed");
}

TEST_F(WindowRules, ClosingAsksNothingUnlessArmedWithoutANotificationArea)
{
    // Closing asks nothing both unarmed and armed with a notification area.
    EXPECT_TRUE(alarm.FormCloseQuery());
    armForNoon();
    EXPECT_TRUE(alarm.FormCloseQuery());
    EXPECT_TRUE(desktop.calls.empty());
}

TEST_F(WindowRules, WithoutANotificationAreaArmingMinimisesAndClosingAsksFirst)
{
    desktop.hasNotificationArea = false;
    alarm.Pan_StartClick();
    // Without a notification area, arming reports "no tray" and minimises the window in place of
    // the icon.
    EXPECT_EQ(desktop.calls, (Calls{"hide", "no tray", "minimise", "Timer1 on", "Timer2 on"}));
    desktop.calls.clear();

    // The window stays; the question decides.
    EXPECT_FALSE(alarm.FormCloseQuery());
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no"}));
    desktop.answerSwitchOff = [] { return true; };
    // Even after a Yes the query returns false: the close is made by the alarm's own "close" call,
    // not by accepting the query.
    EXPECT_FALSE(alarm.FormCloseQuery());
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no", "ask switch off", "yes", "close"}));

    // Esc is one more road of closing.
    desktop.calls.clear();
    desktop.answerSwitchOff = [] { return false; };
    EXPECT_FALSE(alarm.FormKeyPress(escapeKey));
    EXPECT_EQ(desktop.calls, (Calls{"ask switch off", "no"}));

    // A close asked for while the question is open asks no second one.
    desktop.calls.clear();
    desktop.answerSwitchOff = nullptr;
    alarm.RxTrayIcon1Click();
    // A close query while the question is open is refused and asks no second question.
    EXPECT_FALSE(alarm.FormCloseQuery());
    EXPECT_EQ(desktop.calls, Calls{"ask switch off"});
}

TEST_F(WindowRules, TheTooltipFollowsTheCaptionOnceTheIconIsShown)
{
    alarm.Edit_M.setText("30");
    // Before arming, a caption change touches no tooltip.
    EXPECT_TRUE(desktop.calls.empty());

    armForNoon();
    alarm.Edit_M.setText("5"); // as a repeat moves it
    // The tooltip takes the minute as typed, "12:5", without padding.
    EXPECT_EQ(desktop.calls, Calls{"tooltip: Звонок в 12:5"});
}

// The icon waits for a notification area that may yet appear, with the right tooltip.
TEST_F(WindowRules, WithoutANotificationAreaTheTooltipStillFollows)
{
    desktop.hasNotificationArea = false;
    alarm.Pan_StartClick();
    desktop.calls.clear();
    alarm.Edit_M.setText("5");
    EXPECT_EQ(desktop.calls, Calls{"tooltip: Звонок в 12:5"});
}

} // namespace
} // namespace tolvex
