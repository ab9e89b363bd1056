#pragma once

#include "time_of_day.h"

#include <functional>
#include <string>

namespace tolvex {

// The services of the desktop the alarm runs on: the clock, files, sound, the shell's open action
// and message boxes. Each shell provides one; tests use a recording fake with a clock they set.
class Platform {
public:
    virtual ~Platform() = default;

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
    // Asks "Отключить Звонок?" in a box captioned "Alarm", with Yes and No and no icon, and
    // hands on the answer, true for Yes: at once on a desktop whose boxes wait, or later on one
    // that keeps the question open beside the alarm's own message.
    virtual void askSwitchOff(std::function<void(bool yes)> answered) = 0;
};

} // namespace tolvex
