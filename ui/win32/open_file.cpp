#include "open_file.h"

#include <objbase.h>
#include <shellapi.h>

namespace tolvex::win32 {

void openFile(HWND owner, const std::wstring& path)
{
    // Shell extensions that ShellExecute may call are COM objects: COM must be ready on the
    // thread first. It stays so for the program's life; a repeat finds it ready.
    [[maybe_unused]] static const HRESULT com =
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

} // namespace tolvex::win32
