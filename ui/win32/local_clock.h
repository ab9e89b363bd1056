#pragma once

#include "time_of_day.h"

namespace tolvex::win32 {

// The local wall clock, to the millisecond.
LocalTime localNow();

} // namespace tolvex::win32
