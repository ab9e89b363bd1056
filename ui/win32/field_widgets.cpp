#include "field_widgets.h"

#include "text.h"

#include <uxtheme.h>

namespace tolvex::win32 {

HWND createControl(HWND parent, const wchar_t* windowClass, DWORD style, int id, const layout::Control& place,
                   HFONT font)
{
    const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(parent, GWLP_HINSTANCE));
    HWND control =
        CreateWindowExW(0, windowClass, widen(place.text).c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style,
                        place.left, place.top, place.width, place.height, parent,
                        reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

// An EDIT control limits typing and pasting to its maximum length, but keeps whole a text the
// program sets: the field's own contract.
HWND createFieldEdit(HWND parent, TextField& field, int id, const layout::Control& place, HFONT font)
{
    HWND edit = createControl(parent, L"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, id, place, font);
    SetWindowTextW(edit, widen(field.text()).c_str());
    SendMessageW(edit, EM_LIMITTEXT, field.maxLength(), 0);
    field.watch([edit, &field] {
        const std::wstring text = widen(field.text());
        if (windowText(edit) != text)
            SetWindowTextW(edit, text.c_str());
    });
    field.watchSelectAll([edit] { SendMessageW(edit, EM_SETSEL, 0, -1); });
    bindEnabled(edit, field.enabled);
    return edit;
}

HWND createFieldCheckBox(HWND parent, CheckField& field, int id, const layout::Control& place, HFONT font)
{
    HWND box = createControl(parent, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, id, place, font);
    // Unthemed, so that its text takes the navy colour.
    SetWindowTheme(box, L"", L"");
    SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    field.watch([box, &field] { SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0); });
    return box;
}

void bindEnabled(HWND control, EnabledState& enabled)
{
    EnableWindow(control, enabled.value());
    enabled.watch([control, &enabled] { EnableWindow(control, enabled.value()); });
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

} // namespace tolvex::win32
