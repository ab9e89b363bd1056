#pragma once

#include "field.h"
#include "form_layout.h"

#include <windows.h>

#include <string>

namespace tolvex::win32 {

// A child control of `parent` where the layout has it, with the layout's text.
HWND createControl(HWND parent, const wchar_t* windowClass, DWORD style, int id, const layout::Control& place,
                   HFONT font, DWORD exStyle = 0);

// An edit field showing a text field of the alarm. Typing and pasting are limited to the
// field's maximum length; a text the alarm assigns is shown whole, however long. What the user
// types reaches the field through the parent's EN_CHANGE.
HWND createFieldEdit(HWND parent, TextField& field, int id, const layout::Control& place, HFONT font);

// A check box showing a check mark of the alarm; a click reaches it through BN_CLICKED. The box
// keeps the system's themed look; its text is a separate label (`labelPlace`, created first so
// that a screen reader names the box after it), since a themed box draws its own text in the
// theme's colour and the window's labels are navy. A click on the label reaches the parent as
// STN_CLICKED from `labelId`.
HWND createFieldCheckBox(HWND parent, CheckField& field, int id, int labelId, const layout::Control& boxPlace,
                         const layout::Control& labelPlace, HFONT font);

// Where the box and the label of a check box stand within the layout's place for both.
layout::Control checkBoxPlace(const layout::Control& place);
layout::Control checkBoxLabelPlace(const layout::Control& place);

// Keeps a control's enabled state in step with the alarm's.
void bindEnabled(HWND control, EnabledState& enabled);

std::wstring windowText(HWND window);

} // namespace tolvex::win32
