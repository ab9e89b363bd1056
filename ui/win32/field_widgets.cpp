/*
 * Creates the form's child controls and ties each one to a field of the alarm. createControl makes
 * a visible child at the layout's place, with its id and font. createFieldEdit and
 * createFieldCheckBox build on it: they show the field's current value, then register a watcher so
 * that later changes to the field reach the control. User input flows the other way, through the
 * parent's WM_COMMAND handling, which finds the field by the control's id. bindEnabled mirrors an
 * enabled state in the same way.
 */
#include "field_widgets.h"

#include "text.h"

namespace tolvex::win32 {
namespace {

// The box of a check box and the space before its text, at 96 dpi.
constexpr int checkBoxWidth = 17;

} // namespace

// The instance comes from the parent, and the id travels in the menu argument, as Windows expects
// for a child window; the font is set without an immediate redraw.
HWND createControl(HWND parent, const wchar_t* windowClass, DWORD style, int id, const layout::Control& place,
                   HFONT font, DWORD exStyle)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    HWND control =
        CreateWindowExW(exStyle, windowClass, widen(place.text).c_str(),
                        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left, place.top, place.width,
                        place.height, parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// An EDIT control limits typing and pasting to its maximum length, but keeps whole a text the
// program sets: the field's own contract.
HWND createFieldEdit(HWND parent, TextField& field, int id, const layout::Control& place, HFONT font)
{
    HWND edit = createControl(parent, L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL, id, place, font, WS_EX_CLIENTEDGE);
    SetWindowTextW(edit, widen(field.text()).c_str());
    SendMessageW(edit, EM_LIMITTEXT, field.maxLength(), 0);
    // The edit is rewritten only when its text differs from the field's. A field change that came
    // from the user's own typing therefore neither resets the edit nor raises another EN_CHANGE.
    field.watch([edit, &field] {
        const std::wstring text = widen(field.text());
        if (windowText(edit) != text)
            SetWindowTextW(edit, text.c_str());
    });
    field.watchSelectAll([edit] { SendMessageW(edit, EM_SETSEL, 0, -1); });
    bindEnabled(edit, field.enabled);
    return edit;
}

HWND createFieldCheckBox(HWND parent, CheckField& field, int id, int labelId, const layout::Control& boxPlace,
                         const layout::Control& labelPlace, HFONT font)
{
    createControl(parent, L"STATIC", SS_LEFT | SS_CENTERIMAGE | SS_NOTIFY, labelId, labelPlace, font);
    HWND box = createControl(parent, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, id, boxPlace, font);
    SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    // BM_SETCHECK changes the mark without sending BN_CLICKED, so the field is not set again.
    field.watch([box, &field] { SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0); });
    return box;
}

layout::Control checkBoxPlace(const layout::Control& place)
{
    // A place at left 10 and width 120 gives a box from 10 to 27 and a label starting at 27, 103
    // wide; both are in 96-dpi layout units.
    return {place.left, place.top, checkBoxWidth, place.height};
}

layout::Control checkBoxLabelPlace(const layout::Control& place)
{
    return {place.left + checkBoxWidth, place.top, place.width - checkBoxWidth, place.height, place.text};
}

void bindEnabled(HWND control, EnabledState& enabled)
{
    EnableWindow(control, enabled.value());
    enabled.watch([control, &enabled] { EnableWindow(control, enabled.value()); });
}

std::wstring windowText(HWND window)
{
    // The buffer has one extra character for the terminating null and is then cut to the count
    // actually copied: "12" gives a buffer of 3, resized to 2.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace tolvex::win32
