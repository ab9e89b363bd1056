/*
 * Tests the change notifications of TextField and CheckField. setText with a different value calls
 * the watcher first and then the rule, both before it returns; the same value calls neither. reset
 * re-enters the rule and then the select-all watcher, even for unchanged text. maxLength is
 * reported but does not cut text assigned by the program.
 */
#include "field.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tolvex {
namespace {

TEST(Field, DifferentValueShowsThenRunsRuleBeforeReturning)
{
    TextField field{"12", 2};
    std::vector<std::string> events;
    field.watch([&] { events.push_back("view " + field.text()); });
    field.setRule([&] { events.push_back("rule " + field.text()); });

    field.setText("7");
    EXPECT_EQ(events, (std::vector<std::string>{"view 7", "rule 7"}));
}

TEST(Field, SameValueRunsNothing)
{
    TextField field{"12", 2};
    int runs = 0;
    field.watch([&] { ++runs; });
    field.setRule([&] { ++runs; });

    field.setText("12");
    EXPECT_EQ(runs, 0);
}

// reset from inside the rule runs the rule again at once (sees 12, ends with 12) and then
// select-all, before the outer rule resumes, now seeing 12.
TEST(Field, NestedChangeCompletesBeforeOuterRuleGoesOn)
{
    TextField field{"12", 2};
    std::vector<std::string> events;
    field.setRule([&] {
        events.push_back("rule sees " + field.text());
        if (field.text() == "99")
            field.reset("12");
        events.push_back("rule ends with " + field.text());
    });
    field.watchSelectAll([&] { events.push_back("select all " + field.text()); });

    field.setText("99");
    EXPECT_EQ(events, (std::vector<std::string>{"rule sees 99", "rule sees 12", "rule ends with 12", "select all 12",
                                                "rule ends with 12"}));
}

// A 300-character path stays whole though maxLength is 128.
TEST(Field, ProgramAssignedTextIsStoredWhole)
{
    TextField field{"c:\\", 128};
    const std::string longPath = "/" + std::string(299, 'p');
    field.setText(longPath);
    EXPECT_EQ(field.text(), longPath);
    EXPECT_EQ(field.maxLength(), 128U);
}

TEST(Field, ResetToTheSameTextStillSelectsAll)
{
    TextField field{"00", 2};
    int selections = 0;
    field.watchSelectAll([&] { ++selections; });
    field.reset("00");
    EXPECT_EQ(selections, 1);
}

// A second set(true) changes nothing, so the rule runs once per actual change.
TEST(Field, CheckMarkRuleRunsOnEveryChangeOfState)
{
    CheckField box{false};
    std::vector<bool> seen;
    box.setRule([&] { seen.push_back(box.value()); });
    box.set(true);
    box.set(true);
    box.set(false);
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

} // namespace
} // namespace tolvex
