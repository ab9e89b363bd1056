#pragma once

#include <windows.h>

namespace tolvex::win32 {

// Labels, check boxes and the panels' captions.
inline const COLORREF navy = RGB(0, 0, 128);

// The window's fonts and pictures at a monitor's dots per inch: bold and regular
// "MS Sans Serif" 8 pt with its Cyrillic glyphs, the red alarm clock at the sizes of a window
// icon and of a small one (the caption, the notification area), and the open yellow folder with
// its greyed twin.
struct FormLook final {
    FormLook(HINSTANCE instance, UINT dpi);
    ~FormLook();
    FormLook(const FormLook&) = delete;
    FormLook& operator=(const FormLook&) = delete;

    HFONT boldFont{};
    HFONT regularFont{};
    HICON icon{};
    HICON smallIcon{};
    HICON folderIcon{};
    HICON folderDisabledIcon{};
    int folderIconSize{};
};

} // namespace tolvex::win32
