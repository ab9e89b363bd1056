#pragma once

#include "time_of_day.h"

#include <chrono>
#include <functional>

namespace tolvex {

using SystemTime = std::chrono::sys_time<std::chrono::milliseconds>;

// How far local time is ahead of UTC at an instant, by the desktop's time zone.
using UtcOffsetAt = std::function<std::chrono::milliseconds(SystemTime)>;

// The instant at which the local clock, read at `now`, comes to `local`. When the zone's offset
// changes before then (summer time begins or ends), the instant it changes instead: from there
// the wait is planned again with the new offset, so a local time that the change skips is
// reached as soon as the clock has passed it.
SystemTime wakeInstant(LocalTime local, SystemTime now, const UtcOffsetAt& offsetAt);

} // namespace tolvex
