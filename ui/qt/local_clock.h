#pragma once

#include "time_of_day.h"

namespace tolvex::qt {

// The local wall clock, to the millisecond.
LocalTime localNow();

} // namespace tolvex::qt
