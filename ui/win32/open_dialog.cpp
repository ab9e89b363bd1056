#include "open_dialog.h"

#include "form_layout.h"
#include "text.h"

#include <commdlg.h>

#include <vector>

namespace tolvex::win32 {

std::optional<std::wstring> chooseFile(HWND owner)
{
    // Description and patterns, each ending in a null, the list in two.
    std::wstring filters;
    for (const layout::FileFilter& filter : layout::fileFilters)
        filters += widen(filter.description) + L'\0' + widen(filter.patterns) + L'\0';
    filters += L'\0';
    // Room for a long path: whatever is chosen is kept whole.
    std::vector<wchar_t> path(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = path.data();
    dialog.nMaxFile = static_cast<DWORD>(path.size());
    dialog.lpstrInitialDir = L"c:\\";
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameW(&dialog))
        return std::nullopt;
    return std::wstring(path.data());
}

} // namespace tolvex::win32
