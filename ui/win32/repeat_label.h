#pragma once

#include <windows.h>

namespace tolvex::win32 {

// Draws the owner-drawn label of the repeat row, "через ... мин. ... раз", whose two runs of
// spaces make room for the interval and count fields that lie over it. Its words go into the
// gaps the fields leave, so that the row reads right whatever the font's spaces measure.
void drawRepeatLabel(const DRAWITEMSTRUCT& item, HWND firstField, HWND secondField, HFONT font);

} // namespace tolvex::win32
