#pragma once

#include "desktop.h"

namespace tolvex::qt {

class TForm1;

// The alarm's desktop on Qt: the local clock, the file test, the alert sound, the shell's open
// action and the message boxes; the window, the tray icon and the timers are the form's.
class QtDesktop final : public Desktop {
public:
    explicit QtDesktop(TForm1& form) : form_(form) {}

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

} // namespace tolvex::qt
