#pragma once

#include "time_of_day.h"

#include <optional>

namespace tolvex {

// Both timers tick on one grid: just after each whole second of the wall clock, so that a tick
// at the alarm moment, itself a whole second, finds it passed.

// The next tick of the grid after `now`. A tick that lands a little before a whole second counts
// as that second's: the next one is a second later, not a moment later.
LocalTime nextTick(LocalTime now);

// When a tick can next matter to an alarm due at `moment`. Until the moment, no tick can change
// anything, so the next one that matters is the first tick of the grid strictly after it; once
// it has passed, or when there is no moment to compare with, every tick of the grid matters.
LocalTime plannedTick(std::optional<LocalTime> moment, LocalTime now);

} // namespace tolvex
