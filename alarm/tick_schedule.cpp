#include "tick_schedule.h"

namespace tolvex {

using namespace std::chrono;

namespace {

// Late enough that a whole second has passed when the tick reads the clock.
constexpr milliseconds lag{1};

} // namespace

LocalTime nextTick(LocalTime now)
{
    // A tick this close before a whole second was meant for it.
    constexpr milliseconds early{100};
    return floor<seconds>(now + early) + seconds{1} + lag;
}

LocalTime plannedTick(std::optional<LocalTime> moment, LocalTime now)
{
    if (moment && now <= *moment)
        return floor<seconds>(*moment - lag) + seconds{1} + lag; // the first tick strictly after it
    return nextTick(now);
}

} // namespace tolvex
