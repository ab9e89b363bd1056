/*
 * Parses a whole text as a signed 32-bit integer, either hexadecimal after a prefix or decimal
 * with an optional sign. Both paths use readDigits, which maps each character through digitValue
 * and gives up once the value passes its limit, so any trailing character fails the whole text.
 */
#include "whole_integer.h"

#include <algorithm>
#include <limits>

namespace tolvex {
namespace {

std::optional<int> digitValue(char c, int base)
{
    int value = -1;
    if (c >= '0' && c <= '9')
        value = c - '0';
    else if (c >= 'a' && c <= 'f')
        value = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F')
        value = c - 'A' + 10;
    // A letter digit fails in base 10, so "a" is no decimal number.
    if (value < 0 || value >= base)
        return std::nullopt;
    return value;
}

// Digits up to the end of the text; the magnitude is bounded by `limit`.
std::optional<std::int64_t> readDigits(std::string_view digits, int base, std::int64_t limit)
{
    if (digits.empty())
        return std::nullopt;
    std::int64_t magnitude = 0;
    for (char c : digits) {
        const auto digit = digitValue(c, base);
        if (!digit)
            return std::nullopt;
        magnitude = magnitude * base + *digit;
        // The magnitude is at most the limit, about 2^31, before the next multiply, so the 64-bit
        // result, at most that times 16 plus 15, cannot overflow.
        if (magnitude > limit)
            return std::nullopt;
    }
    return magnitude;
}

std::optional<std::string_view> hexDigitsAfterPrefix(std::string_view text)
{
    // A hex text takes no sign, and a lone prefix such as "$" leaves empty digits and fails.
    for (std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix))
            return text.substr(prefix.size());
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> readWholeInteger(std::string_view text)
{
    constexpr std::int64_t maxValue = std::numeric_limits<std::int32_t>::max();
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    if (const auto hexDigits = hexDigitsAfterPrefix(text)) {
        const auto value = readDigits(*hexDigits, 16, maxValue);
        if (!value)
            return std::nullopt;
        return static_cast<std::int32_t>(*value);
    }

    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);
    // A negative value may reach one past the maximum, so "-2147483648" reads while "2147483648"
    // fails.
    const auto magnitude = readDigits(text, 10, negative ? maxValue + 1 : maxValue);
    if (!magnitude)
        return std::nullopt;
    return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

} // namespace tolvex
