#include "tick_schedule.h"

namespace tolvex {

using namespace std::chrono;

milliseconds delayToNextTick(LocalTime now)
{
    // Late enough that the alarm moment, a whole second, has passed when the tick reads the clock.
    constexpr milliseconds lag{2};
    // A tick this close before a whole second was meant for it.
    constexpr milliseconds early{100};
    const auto nextSecond = floor<seconds>(now + early) + seconds{1};
    return nextSecond - now + lag;
}

} // namespace tolvex
