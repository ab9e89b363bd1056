#pragma once

#include "platform.h"

#include <windows.h>

namespace tolvex::win32 {

// The alarm's platform on Win32: the local clock, the file test, MessageBeep, ShellExecute and
// message boxes, owned by the program's window once it exists.
class Win32Platform final : public Platform {
public:
    void setOwner(HWND owner) { owner_ = owner; }

    LocalTime now() override;
    bool isFile(const std::string& path) override;
    void beep() override;
    void openFile(const std::string& path) override;
    void showMessage(const std::string& text) override;
    void showAlarmMessage(const std::string& text) override;
    void askSwitchOff(std::function<void(bool)> answered) override;

private:
    HWND owner_{};
};

} // namespace tolvex::win32
