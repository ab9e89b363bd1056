#pragma once

#include <windows.h>

namespace tolvex::win32 {

// Notifications a button window sends its parent through WM_COMMAND, besides BN_CLICKED for a
// left click (pressed and released over it).
inline constexpr WORD buttonMouseDown = 0x100;
inline constexpr WORD buttonMouseUp = 0x101;

// Messages the parent sends it.
inline constexpr UINT setBevelLowered = WM_APP + 10;   // wParam: TRUE lowered, FALSE raised
inline constexpr UINT setButtonIcons = WM_APP + 11;    // wParam: normal icon, lParam: disabled icon
inline constexpr UINT setButtonIconSize = WM_APP + 12; // wParam: width and height in pixels

// Registers the window classes of the two kinds of button the window has: "TolvexPanel", a panel
// with a raised bevel and a centred caption, and "TolvexFlatButton", a flat picture button whose
// border shows only under the pointer. Neither takes the keyboard focus.
void registerButtonClasses(HINSTANCE instance);

inline constexpr const wchar_t* panelClass = L"TolvexPanel";
inline constexpr const wchar_t* flatButtonClass = L"TolvexFlatButton";

} // namespace tolvex::win32
