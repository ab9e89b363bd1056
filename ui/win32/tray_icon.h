#pragma once

#include <windows.h>
#include <shellapi.h>

#include <string>

namespace tolvex::win32 {

// The notification-area icon: added on activation, its tooltip kept in step with the caption,
// removed when it is destroyed. Mouse events on it reach the owner as `callbackMessage`.
class TrayIcon final {
public:
    static constexpr UINT callbackMessage = WM_APP + 1;

    TrayIcon(HWND owner, HICON icon);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    void activate(const std::wstring& tooltip);
    void setTooltip(const std::wstring& tooltip);
    void remove();

private:
    NOTIFYICONDATAW data_{};
    bool shown_ = false;
};

} // namespace tolvex::win32
