#pragma once

#include "desktop.h"
#include "wake_instant.h"

namespace tolvex::win32 {

class TForm1;

// The alarm's desktop on Win32: the local clock, the file test, MessageBeep, ShellExecute and
// message boxes; the window, the tray icon and the timers are the form's.
class Win32Desktop final : public Desktop {
public:
    explicit Win32Desktop(TForm1& form) : form_(form) {}

    LocalTime now() override;
    bool isFile(const std::string& path) override;
    void beep() override;
    void openFile(const std::string& path) override;
    void showMessage(const std::string& text) override;
    void showAlarmMessage(const std::string& text) override;
    void hideWindow() override;
    void activateTrayIcon() override;
    void closeWindow() override;
    void setTimerEnabled(Timer timer, bool enabled) override;

private:
    TForm1& form_;
};

// The local wall clock, to the millisecond.
LocalTime localNow();

// The same clock as an instant, in UTC.
SystemTime systemNow();

// How far local time is ahead of UTC at an instant, by the system's time zone.
std::chrono::milliseconds utcOffsetAt(SystemTime instant);

} // namespace tolvex::win32
