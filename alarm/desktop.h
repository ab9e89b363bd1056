#pragma once

#include "time_of_day.h"

#include <string>

namespace tolvex {

enum class Timer {
    Timer1, // the ringer
    Timer2, // the trigger
};

// Everything the alarm needs from the desktop it runs on. Each shell provides one; tests use a
// recording fake with a clock they set themselves.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual LocalTime now() = 0;
    // True only for an existing file: a folder or a missing path is not one.
    virtual bool isFile(const std::string& path) = 0;

    // The desktop's default alert sound; returns at once.
    virtual void beep() = 0;
    // Opens a document with its default program, or starts a program; the outcome is not reported.
    virtual void openFile(const std::string& path) = 0;

    // The plain message dialog, captioned with the application title. Modal.
    virtual void showMessage(const std::string& text) = 0;
    // The alarm's own message box: caption "Alarm", an OK button and the information icon.
    // Modal; the timers keep ticking while it is open.
    virtual void showAlarmMessage(const std::string& text) = 0;

    virtual void hideWindow() = 0;
    virtual void activateTrayIcon() = 0;
    // Ends the application once the running handler returns.
    virtual void closeWindow() = 0;

    // A timer whose ticks fall just after whole seconds of the wall clock. It sleeps through the
    // ticks that cannot matter, waking only at `Alarm::nextTickThatMatters`; enabling it plans
    // afresh.
    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;
};

} // namespace tolvex
