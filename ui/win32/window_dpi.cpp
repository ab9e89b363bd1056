/*
 * Converts the 96-dpi layout to a monitor's pixels, using user32's per-monitor functions when they
 * are exported, each looked up once, and the system setting otherwise.
 */
#include "window_dpi.h"

namespace tolvex::win32 {
namespace {

// Looked up at run time: the program also starts on Windows 7, which has neither.
template <typename Function>
Function* user32Function(const char* name)
{
    // Null when user32 lacks the name.
    return reinterpret_cast<Function*>(
        reinterpret_cast<void (*)()>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT systemDpi()
{
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return static_cast<UINT>(dpi);
}

} // namespace

UINT dpiOf(HWND window)
{
    static auto* const getDpiForWindow = user32Function<UINT WINAPI(HWND)>("GetDpiForWindow");
    // Zero from a missing function, a null window or a failed call falls back to the system value.
    const UINT dpi = getDpiForWindow && window ? getDpiForWindow(window) : 0;
    return dpi ? dpi : systemDpi();
}

RECT scaled(const layout::Control& place, UINT dpi)
{
    // Edges are scaled, not the width, so adjacent controls still meet after rounding: at 144 dpi,
    // left 10 and width 20 give 15 and 45.
    return {scaled(place.left, dpi), scaled(place.top, dpi), scaled(place.left + place.width, dpi),
            scaled(place.top + place.height, dpi)};
}

SIZE frameSize(SIZE client, DWORD style, DWORD exStyle, UINT dpi)
{
    static auto* const adjustForDpi =
        user32Function<BOOL WINAPI(RECT*, DWORD, BOOL, DWORD, UINT)>("AdjustWindowRectExForDpi");
    RECT frame{0, 0, client.cx, client.cy};
    if (adjustForDpi)
        adjustForDpi(&frame, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    return {frame.right - frame.left, frame.bottom - frame.top};
}

} // namespace tolvex::win32
