/*
 * Checks that readWholeInteger reads the whole text as a signed 32-bit integer, or returns
 * nothing. Accepted rows show leading spaces, a + or - sign, leading zeros and hex written after a
 * $, x, X or 0x prefix. Rejected rows show that trailing or inner blanks, a leading tab, a sign
 * before a hex prefix, a bare prefix, non-ASCII digits, a decimal point and values past the int32
 * range all fail.
 */
#include "whole_integer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvex {
namespace {

struct Case {
    std::string text;
    std::optional<std::int32_t> expected;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << '"' << c.text << '"';
}

class WholeInteger : public ::testing::TestWithParam<Case> {};

TEST_P(WholeInteger, ReadsTheWholeTextOrFails)
{
    EXPECT_EQ(readWholeInteger(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(Accepted, WholeInteger,
                         ::testing::Values(Case{"0", 0}, Case{"00", 0}, Case{"7", 7}, Case{"23", 23}, Case{"059", 59},
                                           Case{"  12", 12}, Case{"+5", 5}, Case{"-5", -5}, Case{"-0", 0},
                                           Case{" -12", -12}, Case{"$A", 10}, Case{"$ff", 255}, Case{"xF", 15},
                                           Case{"X1a", 26}, Case{"0x10", 16}, Case{"0X7fffffff", 2147483647},
                                           Case{"2147483647", 2147483647}, Case{"-2147483648", -2147483647 - 1}));

INSTANTIATE_TEST_SUITE_P(Rejected, WholeInteger,
                         ::testing::Values(Case{"", {}}, Case{"   ", {}}, Case{"+", {}}, Case{"-", {}}, Case{"$", {}},
                                           Case{"x", {}}, Case{"0x", {}}, Case{"12 ", {}}, Case{"1 2", {}},
                                           Case{"\t5", {}}, Case{"5a", {}}, Case{"$G", {}}, Case{"-$A", {}},
                                           Case{"+x5", {}}, Case{"$ A", {}}, Case{"2147483648", {}},
                                           Case{"-2147483649", {}}, Case{"$80000000", {}},
                                           Case{"99999999999999999999", {}}, Case{"١٢", {}}, Case{"1.5", {}}));

} // namespace
} // namespace tolvex
