/*
 * Converts between the alarm's texts and times of day. parseTimeOfDay splits the text at its first
 * two colons and checks each part against its own bound with readPart. twoDigitHour and
 * twoDigitMinute take a local time's clock face, measured from its local midnight, and print it
 * zero-padded, so 7:05 gives "07" and "05".
 */
#include "time_of_day.h"

#include <array>
#include <cstdio>

namespace tolvex {
namespace {

// Leading spaces are skipped, but trailing ones fail as non-digits; "007" reads as 7. Checking the
// bound after each digit stops a long run of digits before the int can overflow.
std::optional<int> readPart(std::string_view part, int upperBound)
{
    part.remove_prefix(std::min(part.find_first_not_of(' '), part.size()));
    if (part.empty())
        return std::nullopt;
    int value = 0;
    for (char c : part) {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > upperBound)
            return std::nullopt;
    }
    return value;
}

std::string twoDigits(int value)
{
    std::array<char, 8> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%02d", value);
    return buffer.data();
}

std::chrono::hh_mm_ss<std::chrono::milliseconds> clockFace(LocalTime time)
{
    return std::chrono::hh_mm_ss{time - std::chrono::floor<std::chrono::days>(time)};
}

} // namespace

std::optional<std::chrono::milliseconds> parseTimeOfDay(std::string_view text)
{
    constexpr std::array<int, 3> upperBounds{23, 59, 59};
    std::array<int, 3> parts{};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const bool last = i + 1 == parts.size();
        // The last part takes all the rest of the text, so "12:00:00:00" fails on the colon inside
        // its seconds part.
        const auto end = last ? text.size() : text.find(':');
        if (end == std::string_view::npos)
            return std::nullopt;
        const auto value = readPart(text.substr(0, end), upperBounds[i]);
        if (!value)
            return std::nullopt;
        parts[i] = *value;
        // Only the first two parts have a colon to step over.
        text.remove_prefix(last ? end : end + 1);
    }
    return std::chrono::hours{parts[0]} + std::chrono::minutes{parts[1]} + std::chrono::seconds{parts[2]};
}

std::string twoDigitHour(LocalTime time)
{
    return twoDigits(static_cast<int>(clockFace(time).hours().count()));
}

std::string twoDigitMinute(LocalTime time)
{
    return twoDigits(static_cast<int>(clockFace(time).minutes().count()));
}

} // namespace tolvex
