/*
 * Paints the repeat row's owner-drawn label. It finds where the two edit fields sit over the
 * label, splits the label text into its three words, and draws each word into the gap before,
 * between or after the fields, in navy or in the system's grey text colour when the label is
 * disabled.
 */
#include "repeat_label.h"

#include "form_layout.h"
#include "form_look.h"
#include "text.h"

#include <algorithm>
#include <string>

namespace tolvex::win32 {

void drawRepeatLabel(const DRAWITEMSTRUCT& item, HWND firstField, HWND secondField, HFONT font)
{
    RECT first;
    RECT second;
    GetWindowRect(firstField, &first);
    GetWindowRect(secondField, &second);
    // The fields' screen rectangles are mapped into the label's client coordinates, so that they
    // can be compared with rcItem.
    MapWindowPoints(nullptr, item.hwndItem, reinterpret_cast<POINT*>(&first), 2);
    MapWindowPoints(nullptr, item.hwndItem, reinterpret_cast<POINT*>(&second), 2);
    const RECT& all = item.rcItem;
    // With fields at 40 to 70 and 110 to 140 in a label 0 to 200 wide, the gaps are 0–40, 70–110
    // and 140–200.
    RECT gaps[] = {{all.left, all.top, first.left, all.bottom},
                   {first.right, all.top, second.left, all.bottom},
                   {second.right, all.top, all.right, all.bottom}};
    const UINT alignments[] = {DT_LEFT, DT_CENTER, DT_CENTER};
    const std::wstring text = widen(layout::Lab_Repeat.text);
    std::wstring words[3];
    // Each pass skips the spaces, then takes characters up to the next space or the end. "через …
    // мин. … раз" yields "через", "мин." and "раз".
    for (std::size_t i = 0, start = 0; i < 3; ++i) {
        start = text.find_first_not_of(L' ', start);
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        words[i] = text.substr(start, end - start);
        start = end;
    }

    FillRect(item.hDC, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, IsWindowEnabled(item.hwndItem) ? navy : GetSysColor(COLOR_GRAYTEXT));
    const HGDIOBJ previous = SelectObject(item.hDC, font);
    for (int i = 0; i < 3; ++i)
        DrawTextW(item.hDC, words[i].c_str(), -1, &gaps[i], alignments[i] | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, previous);
}

} // namespace tolvex::win32
