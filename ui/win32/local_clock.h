#pragma once

#include "time_of_day.h"
#include "wake_instant.h"

namespace tolvex::win32 {

// The local wall clock, to the millisecond.
LocalTime localNow();

// The same clock as an instant, in UTC.
SystemTime systemNow();

// How far local time is ahead of UTC at an instant, by the system's time zone.
std::chrono::milliseconds utcOffsetAt(SystemTime instant);

} // namespace tolvex::win32
