#pragma once

#include "time_of_day.h"
#include "window.h"

#include <windows.h>

#include <functional>

namespace tolvex::win32 {

// The alarm's two timers, as WM_TIMER timers of one window. Their ticks fall just after whole
// seconds of the wall clock, but each sleeps until the next tick that can matter, which
// `nextTickThatMatters` tells from the clock's reading; each is planned again at every tick.
class SecondTimers final {
public:
    SecondTimers(HWND window, std::function<LocalTime(LocalTime)> nextTickThatMatters,
                 std::function<void(Timer)> onTick)
        : window_(window), nextTickThatMatters_(std::move(nextTickThatMatters)), onTick_(std::move(onTick))
    {
    }

    // Enabling plans afresh; disabling stops further ticks.
    void setTimerEnabled(Timer timer, bool enabled);
    // The window's WM_TIMER; other timers' ids are left alone.
    void onTimer(UINT_PTR id);
    // The clock was set, the time zone changed or the machine woke from sleep: the planned waits,
    // counted from before, are wrong now.
    void planAgain();

private:
    HWND window_;
    std::function<LocalTime(LocalTime)> nextTickThatMatters_;
    std::function<void(Timer)> onTick_;
    bool timersEnabled_[2] = {false, false};
};

} // namespace tolvex::win32
