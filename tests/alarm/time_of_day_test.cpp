/*
 * Checks that parseTimeOfDay turns "H:M:S" text into the time since midnight, or returns nothing
 * when a field is out of range or the text is malformed. It also checks that twoDigitHour and
 * twoDigitMinute zero-pad the fields of a time built by at(). Each Case row runs as a test of its
 * own.
 */
#include "fake_desktop.h"
#include "time_of_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvex {
namespace {

using namespace std::chrono;
using testing::at;

struct Case {
    std::string text;
    std::optional<milliseconds> expected;
};

// gtest calls PrintTo to name a parameter in its output, so a failure shows the quoted input
// instead of the raw bytes of the struct.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class TimeOfDayParse : public ::testing::TestWithParam<Case> {};

TEST_P(TimeOfDayParse, ReadsHoursMinutesSeconds)
{
    EXPECT_EQ(parseTimeOfDay(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Accepted, TimeOfDayParse,
                         ::testing::Values(Case{"7:05:00", hours{7} + minutes{5}},
                                           Case{"12:5:00", hours{12} + minutes{5}}, Case{"0:0:00", milliseconds{0}},
                                           Case{"23:59:59", hours{24} - seconds{1}}, Case{"07:00:00", hours{7}},
                                           Case{" 7: 5:00", hours{7} + minutes{5}}));

INSTANTIATE_TEST_SUITE_P(Rejected, TimeOfDayParse,
                         ::testing::Values(Case{"24:00:00", {}}, Case{"12:60:00", {}}, Case{"-5:00:00", {}},
                                           Case{"$A:00:00", {}}, Case{"+5:00:00", {}}, Case{"12:-5:00", {}},
                                           Case{":00:00", {}}, Case{"12::00", {}}, Case{"12:00", {}},
                                           Case{"12:00:00:00", {}}, Case{"12:00:00 ", {}}, Case{"", {}}));

TEST(TimeOfDayFormat, HourAndMinuteInTwoDigits)
{
    EXPECT_EQ(twoDigitHour(at(7, 5)), "07");
    EXPECT_EQ(twoDigitMinute(at(7, 5)), "05");
    // The seconds and milliseconds past 23:59 are dropped, not rounded up into the next hour or
    // minute.
    EXPECT_EQ(twoDigitHour(at(23, 59, 59, 999)), "23");
    EXPECT_EQ(twoDigitMinute(at(23, 59, 59, 999)), "59");
    EXPECT_EQ(twoDigitHour(at(0, 0)), "00");
}

} // namespace
} // namespace tolvex
