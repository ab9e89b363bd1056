/*
 * One window procedure serves both button classes. A ButtonState is allocated per window at
 * WM_NCCREATE, kept in GWLP_USERDATA and freed at WM_NCDESTROY. The parent configures it with the
 * custom messages, and each one repaints it. A press of any mouse button captures the mouse and
 * reports buttonMouseDown; release reports buttonMouseUp, plus BN_CLICKED for a left button
 * released inside.
 */
#include "panel_button.h"

#include "form_look.h"

#include <windowsx.h>

#include <string>

namespace tolvex::win32 {
namespace {

// flat is fixed at creation from the class name. lowered comes from the parent, hovered from mouse
// tracking. The icons are only borrowed handles, never destroyed here. iconSize stays 16 until
// setButtonIconSize arrives.
struct ButtonState {
    bool flat = false;
    bool lowered = false;
    bool hovered = false;
    HFONT font = nullptr;
    HICON icon = nullptr;
    HICON disabledIcon = nullptr;
    int iconSize = 16;
};

// Null before WM_NCCREATE has stored the state and after WM_NCDESTROY has cleared it.
ButtonState* stateOf(HWND window)
{
    return reinterpret_cast<ButtonState*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

void notifyParent(HWND window, WORD code)
{
    SendMessageW(GetParent(window), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(window), code),
                 reinterpret_cast<LPARAM>(window));
}

void paint(HWND window, const ButtonState& state)
{
    PAINTSTRUCT paint;
    HDC dc = BeginPaint(window, &paint);
    RECT area;
    GetClientRect(window, &area);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    const bool enabled = IsWindowEnabled(window);
    // A flat button shows a border only while hovered and enabled. When lowered, the icon shifts
    // one pixel right and down to look pressed.
    if (state.flat) {
        if (state.hovered && enabled)
            DrawEdge(dc, &area, state.lowered ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
        const HICON icon = enabled ? state.icon : state.disabledIcon;
        // For example, a 22-pixel-wide area and a 16-pixel icon give left 3, or 4 when lowered.
        const int left = (area.right - state.iconSize) / 2 + (state.lowered ? 1 : 0);
        const int top = (area.bottom - state.iconSize) / 2 + (state.lowered ? 1 : 0);
        if (icon)
            DrawIconEx(dc, left, top, icon, state.iconSize, state.iconSize, 0, nullptr, DI_NORMAL);
    } else {
        DrawEdge(dc, &area, state.lowered ? BDR_SUNKENOUTER : BDR_RAISEDOUTER, BF_RECT);
        // Reads at most 63 characters of the caption, plus the terminating null.
        wchar_t caption[64] = {};
        GetWindowTextW(window, caption, 64);
        SetBkMode(dc, TRANSPARENT);
        SetTextColor(dc, enabled ? navy : GetSysColor(COLOR_GRAYTEXT));
        // Falls back to the stock GUI font until WM_SETFONT arrives; the previous font is restored
        // before EndPaint.
        const HGDIOBJ previous = SelectObject(dc, state.font ? state.font : GetStockObject(DEFAULT_GUI_FONT));
        DrawTextW(dc, caption, -1, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, previous);
    }
    EndPaint(window, &paint);
}

void press(HWND window)
{
    // With the mouse captured, the button-up arrives here even if the pointer has left the button.
    SetCapture(window);
    notifyParent(window, buttonMouseDown);
}

void release(HWND window, bool leftButton, LPARAM position)
{
    // An up without a capture of our own, such as one whose press happened elsewhere, is ignored
    // entirely.
    if (GetCapture() != window)
        return;
    ReleaseCapture();
    notifyParent(window, buttonMouseUp);
    RECT area;
    GetClientRect(window, &area);
    // The coordinates are client-relative and signed, so a release left of or above the button
    // fails the PtInRect test.
    const POINT point{GET_X_LPARAM(position), GET_Y_LPARAM(position)};
    if (leftButton && PtInRect(&area, point))
        notifyParent(window, BN_CLICKED);
}

LRESULT CALLBACK buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    ButtonState* state = stateOf(window);
    switch (message) {
    case WM_NCCREATE: {
        auto* created = new ButtonState;
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        created->flat = std::wstring(create->lpszClass) == flatButtonClass;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(created));
        // Breaking out lets DefWindowProcW answer WM_NCCREATE so that creation continues.
        break;
    }
    case WM_NCDESTROY:
        delete state;
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        break;
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        return 0;
    case setButtonIcons:
        state->icon = reinterpret_cast<HICON>(wParam);
        state->disabledIcon = reinterpret_cast<HICON>(lParam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case setButtonIconSize:
        state->iconSize = static_cast<int>(wParam);
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case setBevelLowered:
        state->lowered = wParam != FALSE;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_PAINT:
        paint(window, *state);
        return 0;
    case WM_ENABLE:
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_MOUSEMOVE:
        // Only the first move after entering registers TME_LEAVE; WM_MOUSELEAVE clears hovered, so
        // the next entry registers again.
        if (!state->hovered) {
            state->hovered = true;
            TRACKMOUSEEVENT track{sizeof(track), TME_LEAVE, window, 0};
            TrackMouseEvent(&track);
            InvalidateRect(window, nullptr, TRUE);
        }
        return 0;
    case WM_MOUSELEAVE:
        state->hovered = false;
        InvalidateRect(window, nullptr, TRUE);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
        press(window);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
        release(window, message == WM_LBUTTONUP, lParam);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

void registerButtonClasses(HINSTANCE instance)
{
    for (const wchar_t* name : {panelClass, flatButtonClass}) {
        WNDCLASSW windowClass{};
        windowClass.lpfnWndProc = buttonProc;
        windowClass.hInstance = instance;
        // No background brush is set: paint fills the whole client area itself.
        windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        windowClass.lpszClassName = name;
        RegisterClassW(&windowClass);
    }
}

} // namespace tolvex::win32
