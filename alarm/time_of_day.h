#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace tolvex {

// Local wall-clock time, to the millisecond.
using LocalTime = std::chrono::local_time<std::chrono::milliseconds>;

// Reads "hours:minutes:seconds" (each part decimal digits, optionally after spaces) as the time
// since midnight; nullopt for a text that is not a time of day.
std::optional<std::chrono::milliseconds> parseTimeOfDay(std::string_view text);

// The hour (00 to 23) and the minute (00 to 59) in two digits.
std::string twoDigitHour(LocalTime time);
std::string twoDigitMinute(LocalTime time);

} // namespace tolvex
