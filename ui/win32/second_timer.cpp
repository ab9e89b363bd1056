#include "second_timer.h"

#include "local_clock.h"

#include <algorithm>

namespace tolvex::win32 {
namespace {

UINT_PTR timerId(Timer timer)
{
    return timer == Timer::Timer1 ? 1 : 2;
}

// The wait until the wall clock reaches `tick`, for a window timer.
UINT delayUntil(LocalTime tick)
{
    const SystemTime now = systemNow();
    const auto wait = (wakeInstant(tick, now, utcOffsetAt) - now).count();
    return static_cast<UINT>(std::clamp<long long>(wait, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
}

} // namespace

void SecondTimers::setTimerEnabled(Timer timer, bool enabled)
{
    timersEnabled_[timerId(timer) - 1] = enabled;
    if (enabled)
        SetTimer(window_, timerId(timer), delayUntil(nextTickThatMatters_(localNow())), nullptr);
    else
        KillTimer(window_, timerId(timer));
}

// Each tick plans its timer's next one first, so that the timer goes on even when the handler
// waits on a message box.
void SecondTimers::onTimer(UINT_PTR id)
{
    if (id != 1 && id != 2)
        return;
    const Timer timer = id == 1 ? Timer::Timer1 : Timer::Timer2;
    if (!timersEnabled_[id - 1]) {
        KillTimer(window_, id);
        return;
    }
    setTimerEnabled(timer, true);
    onTick_(timer);
}

void SecondTimers::planAgain()
{
    for (const Timer timer : {Timer::Timer1, Timer::Timer2})
        if (timersEnabled_[timerId(timer) - 1])
            setTimerEnabled(timer, true);
}

} // namespace tolvex::win32
