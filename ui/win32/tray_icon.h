#pragma once

#include <windows.h>

#include <shellapi.h>

#include <string>

namespace tolvex::win32 {

// The notification-area icon: added on activation, its tooltip kept in step with the caption,
// added again when the shell restarts, removed when it is destroyed. Mouse events on it reach
// the owner as `callbackMessage`.
class TrayIcon final {
public:
    static constexpr UINT callbackMessage = WM_APP + 1;

    TrayIcon(HWND owner, HICON icon);
    ~TrayIcon();
    TrayIcon(const TrayIcon&) = delete;
    TrayIcon& operator=(const TrayIcon&) = delete;

    // False when the shell has no notification area to take it.
    bool activate(const std::wstring& tooltip);
    void setTooltip(const std::wstring& tooltip);
    void setIcon(HICON icon);
    // The shell has started afresh, with an empty notification area.
    void onTaskbarCreated();
    void remove();

    // Sent to every top-level window when the shell starts.
    static UINT taskbarCreatedMessage();

private:
    NOTIFYICONDATAW data_{};
    bool wanted_ = false;
    bool shown_ = false;
};

} // namespace tolvex::win32
