#pragma once

#include "time_of_day.h"

#include <chrono>

namespace tolvex {

// The wait from `now` until just after the next whole second of the wall clock, so that a
// one-second timer re-armed after every tick falls on the second however the clock has moved.
// A tick that lands a little before a whole second counts as that second's: the next one is a
// second later, not a moment later.
std::chrono::milliseconds delayToNextTick(LocalTime now);

} // namespace tolvex
