// Plays the shell's part towards the program's tray icon, for the end-to-end tests.
//   shell_notify left|right    a click on the icon: its callback message with the button's
//                              release, as Explorer relays it (under Wine with trayer the X
//                              click does not reach a docked icon)
//   shell_notify restart       Explorer restarting: the icon is gone, and every top-level window
//                              hears "TaskbarCreated"
//   shell_notify restore       a click on the taskbar button of the minimised program
//   shell_notify occupy|free   takes (or gives back) the program's icon slot, so that the
//                              program's own NIM_ADD fails as on a shell with no notification area
//   shell_notify timechange    the system clock has been set: every top-level window hears
//                              WM_TIMECHANGE
#include <windows.h>

#include <shellapi.h>

#include <string>

int wmain(int argc, wchar_t* argv[])
{
    constexpr UINT trayCallback = WM_APP + 1; // the program's NOTIFYICONDATA::uCallbackMessage
    constexpr UINT iconId = 1;                // and its uID
    HWND form = FindWindowW(L"TForm1", nullptr);
    if (argc != 2 || !form)
        return 2;
    const std::wstring command = argv[1];
    NOTIFYICONDATAW icon{};
    icon.cbSize = sizeof(icon);
    icon.hWnd = form;
    icon.uID = iconId;
    if (command == L"restart") {
        Shell_NotifyIconW(NIM_DELETE, &icon);
        return PostMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0) ? 0 : 1;
    }
    if (command == L"timechange")
        return SendNotifyMessageW(HWND_BROADCAST, WM_TIMECHANGE, 0, 0) ? 0 : 1;
    if (command == L"restore")
        return PostMessageW(GetWindow(form, GW_OWNER), WM_SYSCOMMAND, SC_RESTORE, 0) ? 0 : 1;
    if (command == L"occupy") {
        icon.uFlags = NIF_ICON;
        icon.hIcon = LoadIconW(nullptr, reinterpret_cast<LPCWSTR>(IDI_APPLICATION));
        return Shell_NotifyIconW(NIM_ADD, &icon) ? 0 : 1;
    }
    if (command == L"free")
        return Shell_NotifyIconW(NIM_DELETE, &icon) ? 0 : 1;
    const LPARAM release = command == L"right" ? WM_RBUTTONUP : WM_LBUTTONUP;
    return SendNotifyMessageW(form, trayCallback, iconId, release) ? 0 : 1;
}
