// Lists the visible top-level windows and their controls, one per line, in UTF-8, into the
// file named by its argument:
//   window HWND "CLASS" "TITLE" client=WxH at=X,Y owner=HWND iconic=0|1
//     child HWND "CLASS" "TEXT" enabled=0|1 checked=0|1 at=X,Y size=WxH focused=0|1 exstyle=HEX
//       item "TEXT"     an entry of a combo box's list
// Positions are on the screen, in physical pixels. The end-to-end tests read the Windows
// program through it.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

namespace {

FILE* out = nullptr;

void write(const std::wstring& line)
{
    const std::wstring withEnd = line + L"\n";
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), static_cast<int>(withEnd.size()), nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, withEnd.data(), static_cast<int>(withEnd.size()), utf8.data(), length, nullptr,
                        nullptr);
    std::fwrite(utf8.data(), 1, utf8.size(), out);
}

// WM_GETTEXT, which also reads the controls of another process.
std::wstring textOf(HWND window)
{
    wchar_t text[1024] = {};
    DWORD_PTR copied = 0;
    SendMessageTimeoutW(window, WM_GETTEXT, 1024, reinterpret_cast<LPARAM>(text), SMTO_ABORTIFHUNG, 2000, &copied);
    return text;
}

std::wstring classOf(HWND window)
{
    wchar_t name[256] = {};
    GetClassNameW(window, name, 256);
    return name;
}

std::wstring handle(HWND window)
{
    return std::to_wstring(reinterpret_cast<UINT_PTR>(window));
}

// CB_GETLBTEXT is carried across processes, as WM_GETTEXT is.
void listComboItems(HWND combo)
{
    const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
        wchar_t text[1024] = {};
        if (SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0) < 1024)
            SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
        write(std::wstring(L"    item \"") + text + L"\"");
    }
}

BOOL CALLBACK listChild(HWND child, LPARAM)
{
    GUITHREADINFO thread{};
    thread.cbSize = sizeof(thread);
    GetGUIThreadInfo(GetWindowThreadProcessId(child, nullptr), &thread);
    wchar_t exStyle[16] = {};
    swprintf(exStyle, 16, L"%lx", static_cast<unsigned long>(GetWindowLongPtrW(child, GWL_EXSTYLE)));
    RECT place;
    GetWindowRect(child, &place);
    const bool checked = classOf(child) == L"Button" && SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED;
    write(L"  child " + handle(child) + L" \"" + classOf(child) + L"\" \"" + textOf(child) + L"\" enabled=" +
          (IsWindowEnabled(child) ? L"1" : L"0") + L" checked=" + (checked ? L"1" : L"0") + L" at=" +
          std::to_wstring(place.left) + L"," + std::to_wstring(place.top) + L" size=" +
          std::to_wstring(place.right - place.left) + L"x" + std::to_wstring(place.bottom - place.top) + L" focused=" +
          (thread.hwndFocus == child ? L"1" : L"0") + L" exstyle=" + exStyle);
    if (classOf(child) == L"ComboBox")
        listComboItems(child);
    return TRUE;
}

BOOL CALLBACK listWindow(HWND window, LPARAM)
{
    if (!IsWindowVisible(window))
        return TRUE;
    RECT client;
    GetClientRect(window, &client);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    write(L"window " + handle(window) + L" \"" + classOf(window) + L"\" \"" + textOf(window) + L"\" client=" +
          std::to_wstring(client.right) + L"x" + std::to_wstring(client.bottom) + L" at=" + std::to_wstring(origin.x) +
          L"," + std::to_wstring(origin.y) + L" owner=" + handle(GetWindow(window, GW_OWNER)) + L" iconic=" +
          (IsIconic(window) ? L"1" : L"0"));
    EnumChildWindows(window, listChild, 0);
    return TRUE;
}

} // namespace

int wmain(int argc, wchar_t* argv[])
{
    if (argc != 2 || !(out = _wfopen(argv[1], L"wb")))
        return 2;
    // Measures in physical pixels, whatever the dots per inch.
    SetProcessDPIAware();
    EnumWindows(listWindow, 0);
    return std::fclose(out) == 0 ? 0 : 1;
}
