#include "second_timer.h"

#include "local_clock.h"
#include "tick_schedule.h"

namespace tolvex::win32 {
namespace {

UINT_PTR timerId(Timer timer)
{
    return timer == Timer::Timer1 ? 1 : 2;
}

} // namespace

void SecondTimers::setTimerEnabled(Timer timer, bool enabled)
{
    timersEnabled_[timerId(timer) - 1] = enabled;
    if (enabled)
        SetTimer(window_, timerId(timer), static_cast<UINT>(delayToNextTick(localNow()).count()), nullptr);
    else
        KillTimer(window_, timerId(timer));
}

// Each tick re-arms its timer from the wall clock first, so that it falls just after the next
// whole second even when the handler waits on a message box.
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

} // namespace tolvex::win32
