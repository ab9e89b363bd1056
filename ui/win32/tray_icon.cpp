/*
 * Keeps one notification-area icon in step with the shell: changes are stored in data_ and sent
 * only while shown_, and wanted_ lets onTaskbarCreated add it again after a shell restart until
 * remove, also run by the destructor, drops it.
 */
#include "tray_icon.h"

#include <cwchar>

namespace tolvex::win32 {

TrayIcon::TrayIcon(HWND owner, HICON icon)
{
    data_.cbSize = sizeof(data_);
    data_.hWnd = owner;
    data_.uID = 1;
    data_.uFlags = NIF_ICON | NIF_MESSAGE | NIF_TIP;
    data_.uCallbackMessage = callbackMessage;
    data_.hIcon = icon;
}

TrayIcon::~TrayIcon()
{
    remove();
}

bool TrayIcon::activate(const std::wstring& tooltip)
{
    // Set before the add, so a failed add is retried when the shell next starts.
    wanted_ = true;
    if (!shown_) {
        // The count leaves the last element, zeroed by data_{}, as the terminator, so a longer
        // tooltip is cut short.
        std::wcsncpy(data_.szTip, tooltip.c_str(), std::size(data_.szTip) - 1);
        shown_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
    }
    return shown_;
}

void TrayIcon::onTaskbarCreated()
{
    if (wanted_)
        shown_ = Shell_NotifyIconW(NIM_ADD, &data_) != FALSE;
}

void TrayIcon::setIcon(HICON icon)
{
    data_.hIcon = icon;
    if (shown_)
        Shell_NotifyIconW(NIM_MODIFY, &data_);
}

UINT TrayIcon::taskbarCreatedMessage()
{
    static const UINT message = RegisterWindowMessageW(L"TaskbarCreated");
    return message;
}

void TrayIcon::setTooltip(const std::wstring& tooltip)
{
    std::wcsncpy(data_.szTip, tooltip.c_str(), std::size(data_.szTip) - 1);
    if (shown_)
        Shell_NotifyIconW(NIM_MODIFY, &data_);
}

void TrayIcon::remove()
{
    if (shown_)
        Shell_NotifyIconW(NIM_DELETE, &data_);
    shown_ = false;
    wanted_ = false;
}

} // namespace tolvex::win32
