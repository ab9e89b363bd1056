// Sends the program's tray icon the notification the shell sends for a click on it: the icon's
// callback message with the button's release, as Explorer relays it. Usage: shell_notify left|right
// Under Wine with trayer the X click does not reach a docked icon here, so the tests click this way.
#include <windows.h>

#include <string>

int wmain(int argc, wchar_t* argv[])
{
    constexpr UINT trayCallback = WM_APP + 1; // the program's NOTIFYICONDATA::uCallbackMessage
    constexpr WPARAM iconId = 1;              // and its uID
    HWND form = FindWindowW(L"TForm1", nullptr);
    if (argc != 2 || !form)
        return 2;
    const LPARAM release = std::wstring(argv[1]) == L"right" ? WM_RBUTTONUP : WM_LBUTTONUP;
    return SendNotifyMessageW(form, trayCallback, iconId, release) ? 0 : 1;
}
