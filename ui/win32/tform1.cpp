#include "tform1.h"

#include "button_window.h"
#include "form_layout.h"
#include "open_dialog.h"
#include "resource_ids.h"
#include "text.h"
#include "texts.h"

#include <commctrl.h>
#include <uxtheme.h>

#include <algorithm>
#include <string>

namespace tolvex::win32 {
namespace {

constexpr const wchar_t* formClass = L"TForm1";
constexpr DWORD formStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
constexpr UINT trayClickMessage = WM_APP + 2;
const COLORREF navy = RGB(0, 0, 128);

enum ControlId : int {
    idEdit_H = 101,
    idLab_H,
    idEdit_M,
    idLab_M,
    idCBox_Mess,
    idEdit_Mes,
    idCBox_File,
    idSBut,
    idEdit_File,
    idCBox_Repeat,
    idLab_Repeat,
    idEdit_RM,
    idEdit_RK,
    idPan_Start,
    idPan_Cancel,
};

UINT_PTR timerId(Timer timer)
{
    return timer == Timer::Timer1 ? 1 : 2;
}

// "MS Sans Serif" 8 pt (11 pixels high at 96 dpi), with its Cyrillic glyphs.
HFONT createFormFont(bool bold)
{
    return CreateFontW(-11, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, RUSSIAN_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_SWISS,
                       L"MS Sans Serif");
}

std::wstring windowText(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The wait until the wall clock reaches `tick`, for a window timer.
UINT delayUntil(LocalTime tick)
{
    const SystemTime now = systemNow();
    const auto wait = (wakeInstant(tick, now, utcOffsetAt) - now).count();
    return static_cast<UINT>(std::clamp<long long>(wait, USER_TIMER_MINIMUM, USER_TIMER_MAXIMUM));
}

void bindEnabled(HWND control, EnabledState& enabled)
{
    EnableWindow(control, enabled.value());
    enabled.watch([control, &enabled] { EnableWindow(control, enabled.value()); });
}

} // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), desktop_(*this), alarm_(desktop_)
{
    registerButtonClasses(instance_);
    icon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(TOLVEX_ICON), IMAGE_ICON, 32, 32, 0));
    smallIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(TOLVEX_ICON), IMAGE_ICON, 16, 16, 0));
    folderIcon_ = static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(TOLVEX_FOLDER_ICON), IMAGE_ICON, 16, 16, 0));
    folderDisabledIcon_ = static_cast<HICON>(
        LoadImageW(instance_, MAKEINTRESOURCEW(TOLVEX_FOLDER_DISABLED_ICON), IMAGE_ICON, 16, 16, 0));
    boldFont_ = createFormFont(true);
    regularFont_ = createFormFont(false);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = icon_;
    windowClass.hIconSm = smallIcon_;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = formClass;
    RegisterClassExW(&windowClass);

    RECT frame{0, 0, layout::clientWidth, layout::clientHeight};
    AdjustWindowRectEx(&frame, formStyle, FALSE, formExStyle);
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    CreateWindowExW(formExStyle, formClass, widen(alarm_.caption.value()).c_str(), formStyle, left, top, width,
                    height, nullptr, nullptr, instance_, this);

    tray_ = std::make_unique<TrayIcon>(window_, smallIcon_);
    buildControls();
    alarm_.caption.watch([this] {
        const std::wstring caption = widen(alarm_.caption.value());
        SetWindowTextW(window_, caption.c_str());
        tray_->setTooltip(caption);
    });
    alarm_.FormCreate();
}

TForm1::~TForm1()
{
    tray_.reset();
    if (IsWindow(window_))
        DestroyWindow(window_);
    for (HFONT font : {boldFont_, regularFont_})
        DeleteObject(font);
    for (HICON icon : {icon_, smallIcon_, folderIcon_, folderDisabledIcon_})
        DestroyIcon(icon);
}

void TForm1::show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(Edit_H);
}

// A control where the layout has it, with its text, and its hint as a tooltip.
HWND TForm1::addControl(const wchar_t* windowClass, DWORD style, int id, const layout::Control& place, HFONT font)
{
    HWND control = CreateWindowExW(0, windowClass, widen(place.text).c_str(),
                                   WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | style, place.left, place.top,
                                   place.width, place.height, window_,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance_, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    if (*place.hint)
        addTooltip(control, widen(place.hint));
    return control;
}

// An EDIT control limits typing and pasting to its maximum length, but keeps whole a text the
// program sets: the field's own contract.
HWND TForm1::addEdit(TextField& field, int id, const layout::Control& place)
{
    HWND edit = addControl(L"EDIT", WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, id, place, boldFont_);
    SetWindowTextW(edit, widen(field.text()).c_str());
    SendMessageW(edit, EM_LIMITTEXT, field.maxLength(), 0);
    textFields_[id] = &field;
    field.watch([edit, &field] {
        const std::wstring text = widen(field.text());
        if (windowText(edit) != text)
            SetWindowTextW(edit, text.c_str());
    });
    field.watchSelectAll([edit] { SendMessageW(edit, EM_SETSEL, 0, -1); });
    bindEnabled(edit, field.enabled);
    return edit;
}

HWND TForm1::addCheckBox(CheckField& field, int id, const layout::Control& place)
{
    HWND box = addControl(L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX, id, place, regularFont_);
    // Unthemed, so that its text takes the navy colour.
    SetWindowTheme(box, L"", L"");
    SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0);
    checkFields_[id] = &field;
    field.watch([box, &field] { SendMessageW(box, BM_SETCHECK, field.value() ? BST_CHECKED : BST_UNCHECKED, 0); });
    return box;
}

void TForm1::addTooltip(HWND control, const std::wstring& hint)
{
    if (!tooltips_)
        tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    tool.lpszText = const_cast<wchar_t*>(hint.c_str()); // the control copies it
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

// Created in tab order: the dialog manager tabs through the controls as they were created.
void TForm1::buildControls()
{
    Edit_H = addEdit(alarm_.Edit_H, idEdit_H, layout::Edit_H);
    Lab_H = addControl(L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_H, layout::Lab_H, regularFont_);
    Edit_M = addEdit(alarm_.Edit_M, idEdit_M, layout::Edit_M);
    Lab_M = addControl(L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_M, layout::Lab_M, regularFont_);
    CBox_Mess = addCheckBox(alarm_.CBox_Mess, idCBox_Mess, layout::CBox_Mess);
    Edit_Mes = addEdit(alarm_.Edit_Mes, idEdit_Mes, layout::Edit_Mes);
    CBox_File = addCheckBox(alarm_.CBox_File, idCBox_File, layout::CBox_File);
    SBut = addControl(flatButtonClass, 0, idSBut, layout::SBut, boldFont_);
    SendMessageW(SBut, setButtonIcons, reinterpret_cast<WPARAM>(folderIcon_),
                 reinterpret_cast<LPARAM>(folderDisabledIcon_));
    bindEnabled(SBut, alarm_.SBut);
    Edit_File = addEdit(alarm_.Edit_File, idEdit_File, layout::Edit_File);
    CBox_Repeat = addCheckBox(alarm_.CBox_Repeat, idCBox_Repeat, layout::CBox_Repeat);
    Lab_Repeat = addControl(L"STATIC", SS_OWNERDRAW, idLab_Repeat, layout::Lab_Repeat, regularFont_);
    bindEnabled(Lab_Repeat, alarm_.Lab_Repeat);
    Edit_RM = addEdit(alarm_.Edit_RM, idEdit_RM, layout::Edit_RM);
    Edit_RK = addEdit(alarm_.Edit_RK, idEdit_RK, layout::Edit_RK);
    // The two small fields lie over the label's runs of spaces.
    SetWindowPos(Lab_Repeat, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pan_Start = addControl(panelClass, 0, idPan_Start, layout::Pan_Start, boldFont_);
    Pan_Cancel = addControl(panelClass, 0, idPan_Cancel, layout::Pan_Cancel, boldFont_);
}

// Its words go into the gaps that the interval and count fields leave, whatever the font.
void TForm1::drawRepeatLabel(const DRAWITEMSTRUCT& item)
{
    RECT first;
    RECT second;
    GetWindowRect(Edit_RM, &first);
    GetWindowRect(Edit_RK, &second);
    MapWindowPoints(nullptr, Lab_Repeat, reinterpret_cast<POINT*>(&first), 2);
    MapWindowPoints(nullptr, Lab_Repeat, reinterpret_cast<POINT*>(&second), 2);
    const RECT& all = item.rcItem;
    RECT gaps[] = {{all.left, all.top, first.left, all.bottom},
                   {first.right, all.top, second.left, all.bottom},
                   {second.right, all.top, all.right, all.bottom}};
    const UINT alignments[] = {DT_LEFT, DT_CENTER, DT_CENTER};
    const std::wstring text = widen(layout::Lab_Repeat.text);
    std::wstring words[3];
    for (std::size_t i = 0, start = 0; i < 3; ++i) {
        start = text.find_first_not_of(L' ', start);
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        words[i] = text.substr(start, end - start);
        start = end;
    }

    FillRect(item.hDC, &all, GetSysColorBrush(COLOR_BTNFACE));
    SetBkMode(item.hDC, TRANSPARENT);
    SetTextColor(item.hDC, IsWindowEnabled(Lab_Repeat) ? navy : GetSysColor(COLOR_GRAYTEXT));
    const HGDIOBJ previous = SelectObject(item.hDC, regularFont_);
    for (int i = 0; i < 3; ++i)
        DrawTextW(item.hDC, words[i].c_str(), -1, &gaps[i], alignments[i] | DT_VCENTER | DT_SINGLELINE);
    SelectObject(item.hDC, previous);
}

bool TForm1::FormKeyPress(const MSG& message)
{
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && GetParent(message.hwnd) != window_))
        return false;
    switch (message.wParam) {
    case VK_ESCAPE:
        close();
        return false;
    case VK_RETURN:
        Pan_StartClick();
        return true;
    default:
        return false;
    }
}

void TForm1::close()
{
    if (IsWindow(window_))
        SendMessageW(window_, WM_CLOSE, 0, 0);
}

void TForm1::activateTrayIcon()
{
    tray_->activate(widen(alarm_.caption.value()));
}

void TForm1::setTimerEnabled(Timer timer, bool enabled)
{
    timersEnabled_[timerId(timer) - 1] = enabled;
    if (enabled)
        SetTimer(window_, timerId(timer), delayUntil(alarm_.nextTickThatMatters(localNow())), nullptr);
    else
        KillTimer(window_, timerId(timer));
}

// A control hidden under the pointer never sees it leave, and the system goes on watching for that
// as long as the alarm waits (Wine by asking the control every 10 ms).
void TForm1::stopHoverTracking()
{
    for (HWND control = GetWindow(window_, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        TRACKMOUSEEVENT track{sizeof(track), TME_CANCEL | TME_LEAVE, control, 0};
        TrackMouseEvent(&track);
    }
}

// The clock was set, the time zone changed or the machine woke from sleep: the planned waits,
// counted from before, are wrong now.
void TForm1::planTimersAgain()
{
    for (const Timer timer : {Timer::Timer1, Timer::Timer2})
        if (timersEnabled_[timerId(timer) - 1])
            setTimerEnabled(timer, true);
}

// Each tick plans its timer's next one first, so that the timer goes on even when the handler
// waits on a message box.
void TForm1::onTimer(UINT_PTR id)
{
    if (id != 1 && id != 2)
        return;
    const Timer timer = id == 1 ? Timer::Timer1 : Timer::Timer2;
    if (!timersEnabled_[id - 1]) {
        KillTimer(window_, id);
        return;
    }
    setTimerEnabled(timer, true);
    if (timer == Timer::Timer1)
        alarm_.Timer1Timer();
    else
        alarm_.Timer2Timer();
}

void TForm1::onCommand(int id, WORD code, HWND control)
{
    if (const auto text = textFields_.find(id); text != textFields_.end() && code == EN_CHANGE) {
        // Read afresh: a rule may already have changed the field within this same change.
        text->second->setText(narrow(windowText(control)));
        return;
    }
    if (const auto check = checkFields_.find(id); check != checkFields_.end() && code == BN_CLICKED) {
        check->second->set(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
        return;
    }
    if (id == idPan_Start || id == idPan_Cancel) {
        if (code == buttonMouseDown)
            Pan_StartMouseDown(control);
        else if (code == buttonMouseUp)
            Pan_StartMouseUp(control);
        else if (code == BN_CLICKED)
            id == idPan_Start ? Pan_StartClick() : Pan_CancelClick();
        return;
    }
    if (id == idSBut && code == BN_CLICKED)
        SButClick();
}

void TForm1::Pan_StartMouseDown(HWND sender)
{
    SendMessageW(sender, setBevelLowered, TRUE, 0);
}

void TForm1::Pan_StartMouseUp(HWND sender)
{
    SendMessageW(sender, setBevelLowered, FALSE, 0);
}

void TForm1::Pan_StartClick()
{
    alarm_.Pan_StartClick();
}

void TForm1::Pan_CancelClick()
{
    close();
}

void TForm1::SButClick()
{
    if (const auto path = chooseFile(window_))
        alarm_.Edit_File.setText(narrow(*path));
}

// One question at a time: a double click, or a click while it is open, asks no second one.
void TForm1::RxTrayIcon1Click()
{
    if (askingToSwitchOff_)
        return;
    askingToSwitchOff_ = true;
    const int answer = MessageBoxW(window_, widen(texts::switchOffQuestion).c_str(),
                                   widen(texts::alarmCaption).c_str(), MB_YESNO);
    askingToSwitchOff_ = false;
    if (answer == IDYES)
        close();
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? form->handleMessage(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        if (checkFields_.contains(id) || id == idLab_H || id == idLab_M) {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, navy);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    }
    case WM_DRAWITEM:
        if (wParam == idLab_Repeat) {
            drawRepeatLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            return TRUE;
        }
        break;
    case WM_TIMER:
        onTimer(wParam);
        return 0;
    case WM_TIMECHANGE:
    case WM_SETTINGCHANGE:
        planTimersAgain();
        break;
    case WM_POWERBROADCAST:
        if (wParam == PBT_APMRESUMEAUTOMATIC)
            planTimersAgain();
        break;
    case WM_SHOWWINDOW:
        if (!wParam)
            stopHoverTracking();
        break;
    case TrayIcon::callbackMessage:
        // Posted on: the question must not run inside the shell's notification.
        if (LOWORD(lParam) == WM_LBUTTONUP || LOWORD(lParam) == WM_RBUTTONUP)
            PostMessageW(window_, trayClickMessage, 0, 0);
        return 0;
    case trayClickMessage:
        RxTrayIcon1Click();
        return 0;
    case WM_CLOSE:
        alarm_.FormClose();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        tray_->remove();
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tolvex::win32
