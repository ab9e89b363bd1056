/*
 * Tests the alarm's fields with one FakeDesktop serving as both its Platform and its Window. The
 * tests cover the defaults, the rule of each text field, the caption, the enabled states the check
 * boxes drive, and the first fill from the fake clock. Every field is driven through setText or
 * set, so each rule runs just as a typed change would run it.
 */
#include "alarm.h"
#include "fake_desktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

using namespace std::chrono_literals;
using testing::at;
using testing::FakeDesktop;

// The desktop is declared first and so is built before the alarm, which keeps references to it.
class AlarmFields : public ::testing::Test {
protected:
    FakeDesktop desktop;
    Alarm alarm{desktop, desktop};

    TextField& field(const std::string& name)
    {
        if (name == "Edit_H")
            return alarm.Edit_H;
        if (name == "Edit_M")
            return alarm.Edit_M;
        if (name == "Edit_RM")
            return alarm.Edit_RM;
        // Any name not matched above falls through to Edit_RK.
        return alarm.Edit_RK;
    }
};

TEST_F(AlarmFields, DefaultsBeforeAnyRuleRuns)
{
    struct Expected {
        const TextField& field;
        std::string text;
        std::size_t maxLength;
        bool enabled;
    };
    for (const auto& [f, text, maxLength, enabled] :
         {Expected{alarm.Edit_H, "12", 2, true}, Expected{alarm.Edit_M, "00", 2, true},
          Expected{alarm.Edit_Mes, "Время истекло !", 128, true}, Expected{alarm.Edit_File, "c:\\", 128, false},
          Expected{alarm.Edit_RM, "5", 2, false}, Expected{alarm.Edit_RK, "1", 1, false}}) {
        EXPECT_EQ(f.text(), text);
        EXPECT_EQ(f.maxLength(), maxLength) << text;
        EXPECT_EQ(f.enabled.value(), enabled) << text;
    }
    EXPECT_TRUE(alarm.CBox_Mess.value());
    EXPECT_FALSE(alarm.CBox_File.value());
    EXPECT_FALSE(alarm.CBox_Repeat.value());
    EXPECT_FALSE(alarm.SBut.value());
    EXPECT_FALSE(alarm.Lab_Repeat.value());
    EXPECT_EQ(alarm.caption.value(), "Звонок в 12:00");
    // Building the alarm touches nothing on the desktop, because each rule is attached only after
    // the defaults are set.
    EXPECT_TRUE(desktop.calls.empty());
}

struct RuleCase {
    std::string field;
    std::string typed;
    std::string result;
    // True when the rule replaced the text and selected all of it.
    bool reset;
};

void PrintTo(const RuleCase& c, std::ostream* os)
{
    *os << c.field << " \"" << c.typed << '"';
}

class FieldRules : public AlarmFields, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(FieldRules, KeepValueInRangeOrResetWithWholeTextSelected)
{
    const auto& [name, typed, result, reset] = GetParam();
    TextField& f = field(name);
    std::string selectedText;
    // The select-all view records the text at the moment of selection, so it stays empty unless a
    // reset ran.
    f.watchSelectAll([&] { selectedText = f.text(); });

    f.setText(typed);
    EXPECT_EQ(f.text(), result);
    EXPECT_EQ(selectedText, reset ? result : "");
}

// Edit_H "-5" reads as -5 and "$A" as hex 10, both within 23, so they stand; "a" has no hex prefix
// and is no decimal, so it is reset. Edit_RK "-" is a lone sign and so unreadable.
INSTANTIATE_TEST_SUITE_P(Table, FieldRules,
                         ::testing::Values(RuleCase{"Edit_H", "", "12", true}, RuleCase{"Edit_H", "24", "12", true},
                                           RuleCase{"Edit_H", "23", "23", false}, RuleCase{"Edit_H", "7", "7", false},
                                           RuleCase{"Edit_H", "0", "0", false}, RuleCase{"Edit_H", "-5", "-5", false},
                                           RuleCase{"Edit_H", "$A", "$A", false}, RuleCase{"Edit_H", "a", "12", true},
                                           RuleCase{"Edit_M", "", "00", true}, RuleCase{"Edit_M", "60", "00", true},
                                           RuleCase{"Edit_M", "59", "59", false}, RuleCase{"Edit_M", "65", "00", true},
                                           RuleCase{"Edit_M", "5", "5", false}, RuleCase{"Edit_RM", "60", "00", true},
                                           RuleCase{"Edit_RM", "0", "0", false}, RuleCase{"Edit_RM", "", "00", true},
                                           RuleCase{"Edit_RM", "59", "59", false}, RuleCase{"Edit_RK", "", "9", true},
                                           RuleCase{"Edit_RK", "-", "9", true}, RuleCase{"Edit_RK", "0", "0", false},
                                           RuleCase{"Edit_RK", "9", "9", false}));

TEST_F(AlarmFields, CaptionShowsTheTextsAsTypedThenFollowsTheReset)
{
    std::vector<std::string> captions;
    alarm.caption.watch([&] { captions.push_back(alarm.caption.value()); });

    alarm.Edit_H.setText("7");
    alarm.Edit_H.setText("24");
    alarm.Edit_M.setText("99");
    alarm.Edit_M.setText("5");

    // "24" first builds its own caption; then the reset to "12" runs the rule again from inside
    // the first one. Likewise "99" shows before its reset to "00", which gives six captions in
    // all.
    EXPECT_EQ(captions, (std::vector<std::string>{"Звонок в 7:00", "Звонок в 24:00", "Звонок в 12:00", "Звонок в 12:99",
                                                  "Звонок в 12:00", "Звонок в 12:5"}));
}

TEST_F(AlarmFields, RepeatFieldsLeaveTheCaptionAlone)
{
    alarm.Edit_RM.setText("60");
    // Neither the interval rule nor the count rule rebuilds the caption.
    alarm.Edit_RK.setText("x");
    EXPECT_EQ(alarm.caption.value(), "Звонок в 12:00");
}

TEST_F(AlarmFields, MinuteResetLeavesTheHourAlone)
{
    alarm.Edit_H.setText("13");
    alarm.Edit_M.setText("65");
    EXPECT_EQ(alarm.Edit_H.text(), "13");
    EXPECT_EQ(alarm.Edit_M.text(), "00");
    // The reset minute's nested rule rebuilds the caption with the hour as it stands.
    EXPECT_EQ(alarm.caption.value(), "Звонок в 13:00");
}

TEST_F(AlarmFields, FileCheckEnablesPathAndChooserAndKeepsThePath)
{
    alarm.Edit_File.setText("/tmp/x");
    alarm.CBox_File.set(true);
    EXPECT_TRUE(alarm.Edit_File.enabled.value());
    EXPECT_TRUE(alarm.SBut.value());

    alarm.CBox_File.set(false);
    EXPECT_FALSE(alarm.Edit_File.enabled.value());
    EXPECT_FALSE(alarm.SBut.value());
    // Unchecking disables the path but keeps its text.
    EXPECT_EQ(alarm.Edit_File.text(), "/tmp/x");
}

TEST_F(AlarmFields, RepeatCheckEnablesLabelIntervalAndCountAndKeepsTheirTexts)
{
    alarm.CBox_Repeat.set(true);
    EXPECT_TRUE(alarm.Lab_Repeat.value());
    EXPECT_TRUE(alarm.Edit_RM.enabled.value());
    EXPECT_TRUE(alarm.Edit_RK.enabled.value());

    alarm.Edit_RM.setText("10");
    alarm.CBox_Repeat.set(false);
    EXPECT_FALSE(alarm.Lab_Repeat.value());
    EXPECT_FALSE(alarm.Edit_RM.enabled.value());
    EXPECT_FALSE(alarm.Edit_RK.enabled.value());
    EXPECT_EQ(alarm.Edit_RM.text(), "10");
    // The count was never touched, so it keeps its default.
    EXPECT_EQ(alarm.Edit_RK.text(), "1");
}

TEST_F(AlarmFields, ClearingTheMessageCheckLeavesTheMessageEditable)
{
    alarm.CBox_Mess.set(false);
    // CBox_Mess has no rule, so nothing follows from clearing it.
    EXPECT_TRUE(alarm.Edit_Mes.enabled.value());
}

TEST_F(AlarmFields, FirstFillTakesHourAndMinuteFromTheClockInTwoDigits)
{
    // 07:05:30 gives "07" and "05": seconds are dropped and both parts are zero-padded.
    desktop.clock = at(7, 5, 30);
    alarm.FormCreate();
    EXPECT_EQ(alarm.Edit_H.text(), "07");
    EXPECT_EQ(alarm.Edit_M.text(), "05");
    EXPECT_EQ(alarm.caption.value(), "Звонок в 07:05");
}

TEST_F(AlarmFields, FirstFillReadsTheClockOnceForEachField)
{
    desktop.clock = at(12, 59, 59, 999);
    desktop.advancePerRead = 1ms;
    alarm.FormCreate();
    EXPECT_EQ(alarm.Edit_H.text(), "12");
    // The hour comes from the first read, 12:59:59.999, and the minute from a read a millisecond
    // later at 13:00:00.000, so the result mixes two reads as "12:00".
    EXPECT_EQ(alarm.Edit_M.text(), "00");
}

TEST_F(AlarmFields, FirstFillAtNoonRunsNoRuleAndKeepsTheCaption)
{
    int ruleRuns = 0;
    alarm.Edit_H.watch([&] { ++ruleRuns; });
    alarm.Edit_M.watch([&] { ++ruleRuns; });
    alarm.caption.watch([&] { ++ruleRuns; });

    desktop.clock = at(12, 0, 42);
    alarm.FormCreate();
    // At 12:00:42 both texts equal the defaults "12" and "00", so Field::set returns early and
    // notifies nothing.
    EXPECT_EQ(ruleRuns, 0);
    EXPECT_EQ(alarm.caption.value(), "Звонок в 12:00");
}

TEST_F(AlarmFields, FirstFillAtTwelveOhFiveOnlyTheMinuteRuleRebuildsTheCaption)
{
    std::vector<std::string> changed;
    alarm.Edit_H.watch([&] { changed.emplace_back("Edit_H"); });
    alarm.Edit_M.watch([&] { changed.emplace_back("Edit_M"); });

    desktop.clock = at(12, 5);
    alarm.FormCreate();
    // At 12:05 only the minute text differs from its default, so only its view and rule run, and
    // that rule rebuilds the caption.
    EXPECT_EQ(changed, std::vector<std::string>{"Edit_M"});
    EXPECT_EQ(alarm.caption.value(), "Звонок в 12:05");
}

} // namespace
} // namespace tolvex
