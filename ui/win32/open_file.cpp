#include "open_file.h"

#include <shellapi.h>

namespace tolvex::win32 {

void openFile(HWND owner, const std::wstring& path)
{
    ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace tolvex::win32
