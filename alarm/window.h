#pragma once

#include <string>

namespace tolvex {

enum class Timer {
    Timer1, // the ringer
    Timer2, // the trigger
};

// The window that shows the alarm's fields, as each shell's `TForm1` provides it: what the
// alarm's rules do to it.
class Window {
public:
    virtual ~Window() = default;

    virtual void hideForm() = 0;
    // Shows the icon that stands for the armed alarm, with its tooltip. False when the desktop
    // has no notification area to take it now; the icon docks if one appears later.
    virtual bool showTrayIcon(const std::string& tooltip) = 0;
    virtual void setTrayTooltip(const std::string& tooltip) = 0;
    // Minimises the window to the taskbar with every control disabled.
    virtual void minimiseForm() = 0;
    // Ends the application once the running handler returns. Asks nothing.
    virtual void closeForm() = 0;

    // A timer whose ticks fall just after whole seconds of the wall clock. It sleeps through the
    // ticks that cannot matter, waking only at `Alarm::nextTickThatMatters`; enabling it plans
    // afresh.
    virtual void setTimerEnabled(Timer timer, bool enabled) = 0;
};

} // namespace tolvex
