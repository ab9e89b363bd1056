#include "open_dialog.h"

#include <commdlg.h>

#include <vector>

namespace tolvex::win32 {

std::optional<std::wstring> chooseFile(HWND owner)
{
    // Description and patterns, each ending in a null, the list in two.
    static const wchar_t filters[] = L"Исполняемые файлы (*.exe;*.com)\0*.exe;*.com\0"
                                     L"Файлы Microsoft Office (*.doc;*.xls;*.ppt)\0*.doc;*.xls;*.ppt\0"
                                     L"Web-страницы (*.htm, *.html)\0*.htm; *.html\0"
                                     L"Текстовые файлы (*.txt;*.diz;*.nfo)\0*.txt;*.diz;*.nfo\0"
                                     L"Все файлы (*.*)\0*.*\0";
    // Room for a long path: whatever is chosen is kept whole.
    std::vector<wchar_t> path(32768, L'\0');
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof(dialog);
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filters;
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
