#pragma once

#include "form_layout.h"

#include <windows.h>

namespace tolvex::win32 {

// The layout is drawn at 96 dpi; the window scales it to the dots per inch of the monitor it
// is on. Windows before 10 know only the system's one setting, which is then used.
UINT dpiOf(HWND window);

inline int scaled(int pixelsAt96, UINT dpi)
{
    return MulDiv(pixelsAt96, static_cast<int>(dpi), 96);
}

RECT scaled(const layout::Control& place, UINT dpi);

// The outer size of a window whose client area is `client`, at `dpi`.
SIZE frameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi);

} // namespace tolvex::win32
