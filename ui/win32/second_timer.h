#pragma once

#include "window.h"

#include <windows.h>

#include <functional>

namespace tolvex::win32 {

// The alarm's two one-second timers, as WM_TIMER timers of one window. Their ticks fall just
// after each whole second of the wall clock: each is re-armed from the clock at every tick.
class SecondTimers final {
public:
    SecondTimers(HWND window, std::function<void(Timer)> onTick) : window_(window), onTick_(std::move(onTick)) {}

    // Enabling starts the period afresh; disabling stops further ticks.
    void setTimerEnabled(Timer timer, bool enabled);
    // The window's WM_TIMER; other timers' ids are left alone.
    void onTimer(UINT_PTR id);

private:
    HWND window_;
    std::function<void(Timer)> onTick_;
    bool timersEnabled_[2] = {false, false};
};

} // namespace tolvex::win32
