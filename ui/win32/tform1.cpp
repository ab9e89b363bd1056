/*
 * TForm1 owns two top-level windows. The application window carries the taskbar button and owns
 * the form; the form holds the controls. Both reach their handlers through route, which stores
 * this in GWLP_USERDATA during WM_NCCREATE. Construction runs in a fixed order: fonts, button
 * classes, application window, form, tray icon, timers, controls, DPI check, caption watcher, and
 * finally alarm_.FormCreate. Controls show the alarm's fields through watchers, and user input
 * returns to them through onCommand. placements_ remembers every control's unscaled place so that
 * layOut can scale all of them again after a DPI change.
 */
#include "tform1.h"

#include "field_widgets.h"
#include "message_boxes.h"
#include "open_dialog.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "text.h"
#include "texts.h"
#include "window_dpi.h"

#include <commctrl.h>

#include <string>
#include <utility>

namespace tolvex::win32 {
namespace {

constexpr const wchar_t* formClass = L"TForm1";
constexpr const wchar_t* applicationClass = L"TolvexApplication";
constexpr DWORD formStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
constexpr UINT trayClickMessage = WM_APP + 2;

// Ids run from 101 to 115 in this order. A check box's label takes the box's id plus 100, so
// CBox_Mess at 105 has its label at 205, clear of every control id.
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
    // Check boxes' labels: the box's id and this.
    labelIdOffset = 100,
};

} // namespace

TForm1::TForm1(HINSTANCE instance, Win32Platform& platform)
    : instance_(instance), dpi_(dpiOf(nullptr)), look_(std::make_unique<FormLook>(instance, dpi_)),
      alarm_(platform, *this)
{
    // The button classes must exist before buildControls creates panels and the folder button.
    registerButtonClasses(instance_);
    // The application window comes first because the form is created with it as owner.
    createApplicationWindow();

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    // route sets window_ during WM_NCCREATE, so handleMessage can use it even for the messages
    // sent during creation.
    windowClass.lpfnWndProc = route<&TForm1::window_, &TForm1::handleMessage>;
    windowClass.hInstance = instance_;
    windowClass.hIcon = look_->icon;
    windowClass.hIconSm = look_->smallIcon;
    windowClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = formClass;
    RegisterClassExW(&windowClass);

    const SIZE size = frameSize({scaled(layout::clientWidth, dpi_), scaled(layout::clientHeight, dpi_)}, formStyle,
                                formExStyle, dpi_);
    // The form is centred on the primary screen: a 1920-pixel screen and a 400-pixel frame give
    // left 760.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
    CreateWindowExW(formExStyle, formClass, widen(alarm_.caption.value()).c_str(), formStyle, left, top, size.cx,
                    size.cy, application_, nullptr, instance_, this);

    platform.setOwner(window_);
    // The tray icon and the timers need the form's handle, so they are created only after
    // CreateWindowExW has returned.
    tray_ = std::make_unique<TrayIcon>(window_, look_->smallIcon);
    timers_ = std::make_unique<SecondTimers>(
        window_, [this](LocalTime now) { return alarm_.nextTickThatMatters(now); },
        [this](Timer timer) {
            if (timer == Timer::Timer1)
                alarm_.Timer1Timer();
            else
                alarm_.Timer2Timer();
        });
    buildControls();
    // The monitor the window opened on may differ from the primary one.
    if (const UINT dpi = dpiOf(window_); dpi != dpi_)
        applyDpi(dpi);
    alarm_.caption.watch([this] { SetWindowTextW(window_, widen(alarm_.caption.value()).c_str()); });
    // FormCreate runs last, once every control and watcher exists, so that whatever it changes in
    // the alarm reaches the screen.
    alarm_.FormCreate();
}

TForm1::~TForm1()
{
    tray_.reset();
    // After a normal close, WM_CLOSE and WM_DESTROY have already destroyed both windows; IsWindow
    // keeps them from being destroyed twice.
    if (IsWindow(window_))
        DestroyWindow(window_);
    if (IsWindow(application_))
        DestroyWindow(application_);
}

void TForm1::createApplicationWindow()
{
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = route<&TForm1::application_, &TForm1::handleApplicationMessage>;
    windowClass.hInstance = instance_;
    windowClass.hIcon = look_->icon;
    windowClass.hIconSm = look_->smallIcon;
    windowClass.lpszClassName = applicationClass;
    RegisterClassExW(&windowClass);
    // A zero-size popup at the screen centre. Its title names the taskbar button, and
    // WS_MINIMIZEBOX lets the taskbar minimise it.
    CreateWindowExW(0, applicationClass, widen(texts::applicationTitle).c_str(), WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX,
                    GetSystemMetrics(SM_CXSCREEN) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                    instance_, this);
}

void TForm1::show(int showCommand)
{
    // The application window is shown without activation so that the taskbar button exists and the
    // form takes the activation.
    ShowWindow(application_, SW_SHOWNOACTIVATE);
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    // The first focus selects the hour whole, as Tab does in the dialog manager: typing replaces it.
    SetFocus(Edit_H);
    SendMessageW(Edit_H, EM_SETSEL, 0, -1);
}

// A control stands where the layout has it, scaled to the window's dots per inch.
HWND TForm1::place(HWND control, const layout::Control& where, bool bold)
{
    // Only records the placement. Until layOut runs at the end of buildControls, controls stand at
    // the layout's 96-dpi coordinates.
    placements_.push_back({control, where, bold});
    return control;
}

void TForm1::applyDpi(UINT dpi)
{
    dpi_ = dpi;
    // The old fonts and pictures go only once no control uses them any more.
    std::unique_ptr<FormLook> previous = std::exchange(look_, std::make_unique<FormLook>(instance_, dpi));
    layOut();
}

void TForm1::layOut()
{
    for (const Placement& placement : placements_) {
        const RECT where = scaled(placement.where, dpi_);
        SetWindowPos(placement.control, nullptr, where.left, where.top, where.right - where.left,
                     where.bottom - where.top, SWP_NOZORDER | SWP_NOACTIVATE);
        // Passing TRUE makes each control redraw in its new font at once.
        SendMessageW(placement.control, WM_SETFONT,
                     reinterpret_cast<WPARAM>(placement.bold ? look_->boldFont : look_->regularFont), TRUE);
    }
    SendMessageW(SBut, setButtonIcons, reinterpret_cast<WPARAM>(look_->folderIcon),
                 reinterpret_cast<LPARAM>(look_->folderDisabledIcon));
    SendMessageW(SBut, setButtonIconSize, static_cast<WPARAM>(look_->folderIconSize), 0);
    for (HWND window : {window_, application_}) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(look_->icon));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(look_->smallIcon));
    }
    tray_->setIcon(look_->smallIcon);
    // The whole form is invalidated so the owner-drawn label and the panels repaint at the new
    // size.
    InvalidateRect(window_, nullptr, TRUE);
}

HWND TForm1::addEdit(TextField& field, int id, const layout::Control& where)
{
    // textFields_ lets onCommand find the field when EN_CHANGE arrives from this id.
    textFields_[id] = &field;
    return place(createFieldEdit(window_, field, id, where, look_->boldFont), where, true);
}

HWND TForm1::addCheckBox(CheckField& field, int id, const layout::Control& where)
{
    checkFields_[id] = &field;
    const layout::Control box = checkBoxPlace(where);
    const layout::Control label = checkBoxLabelPlace(where);
    HWND control = createFieldCheckBox(window_, field, id, id + labelIdOffset, box, label, look_->regularFont);
    // Maps the label's id to the box, so STN_CLICKED from the label can be turned into a click on
    // the box.
    checkBoxLabels_[id + labelIdOffset] = control;
    // The label is looked up by id because createFieldCheckBox returns only the box; both are
    // placed so that both rescale.
    place(GetDlgItem(window_, id + labelIdOffset), label);
    return place(control, box);
}

// The layout's hint, as the control's tooltip.
HWND TForm1::withHint(HWND control, const layout::Control& where)
{
    // A single tooltip window, created on first use, serves every control that has a hint.
    if (!tooltips_)
        tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    // With TTF_IDISHWND, uId is the control's handle; TTF_SUBCLASS lets the tooltip watch that
    // control's mouse messages itself.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    std::wstring hint = widen(where.hint);
    tool.lpszText = hint.data(); // the control copies it
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return control;
}

// Created in tab order: the dialog manager tabs through the controls as they were created.
void TForm1::buildControls()
{
    Edit_H = addEdit(alarm_.Edit_H, idEdit_H, layout::Edit_H);
    Lab_H =
        place(createControl(window_, L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_H, layout::Lab_H, look_->regularFont),
              layout::Lab_H);
    Edit_M = addEdit(alarm_.Edit_M, idEdit_M, layout::Edit_M);
    Lab_M =
        place(createControl(window_, L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_M, layout::Lab_M, look_->regularFont),
              layout::Lab_M);
    CBox_Mess = addCheckBox(alarm_.CBox_Mess, idCBox_Mess, layout::CBox_Mess);
    Edit_Mes = addEdit(alarm_.Edit_Mes, idEdit_Mes, layout::Edit_Mes);
    CBox_File = addCheckBox(alarm_.CBox_File, idCBox_File, layout::CBox_File);
    SBut =
        place(withHint(createControl(window_, flatButtonClass, 0, idSBut, layout::SBut, look_->boldFont), layout::SBut),
              layout::SBut, true);
    // Binding SBut's enabled state lets its paint switch between the normal and greyed folder
    // icons.
    bindEnabled(SBut, alarm_.SBut);
    Edit_File = addEdit(alarm_.Edit_File, idEdit_File, layout::Edit_File);
    CBox_Repeat = addCheckBox(alarm_.CBox_Repeat, idCBox_Repeat, layout::CBox_Repeat);
    Lab_Repeat =
        place(createControl(window_, L"STATIC", SS_OWNERDRAW, idLab_Repeat, layout::Lab_Repeat, look_->regularFont),
              layout::Lab_Repeat);
    // drawRepeatLabel reads the label's enabled state to choose its text colour, so binding it
    // also greys the words.
    bindEnabled(Lab_Repeat, alarm_.Lab_Repeat);
    Edit_RM = addEdit(alarm_.Edit_RM, idEdit_RM, layout::Edit_RM);
    Edit_RK = addEdit(alarm_.Edit_RK, idEdit_RK, layout::Edit_RK);
    // The two small fields lie over the label's runs of spaces.
    SetWindowPos(Lab_Repeat, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pan_Start = place(withHint(createControl(window_, panelClass, 0, idPan_Start, layout::Pan_Start, look_->boldFont),
                               layout::Pan_Start),
                      layout::Pan_Start, true);
    Pan_Cancel =
        place(withHint(createControl(window_, panelClass, 0, idPan_Cancel, layout::Pan_Cancel, look_->boldFont),
                       layout::Pan_Cancel),
              layout::Pan_Cancel, true);
    layOut();
}

bool TForm1::FormKeyPress(const MSG& message)
{
    // Only key presses aimed at the form itself or at one of its direct children count; false
    // leaves the message to the caller.
    if (message.message != WM_KEYDOWN || (message.hwnd != window_ && GetParent(message.hwnd) != window_))
        return false;
    switch (message.wParam) {
    case VK_ESCAPE:
        return alarm_.FormKeyPress(escapeKey);
    case VK_RETURN:
        return alarm_.FormKeyPress(enterKey);
    default:
        return false;
    }
}

void TForm1::closeForm()
{
    // Skips FormCloseQuery for this close. SendMessageW returns only after WM_CLOSE has been
    // handled, so the flag is cleared afterwards.
    closingByProgram_ = true;
    if (IsWindow(window_))
        SendMessageW(window_, WM_CLOSE, 0, 0);
    closingByProgram_ = false;
}

namespace {

BOOL CALLBACK disable(HWND control, LPARAM)
{
    EnableWindow(control, FALSE);
    // Returning TRUE keeps the enumeration going over every descendant.
    return TRUE;
}

} // namespace

void TForm1::hideForm()
{
    ShowWindow(window_, SW_HIDE);
    ShowWindow(application_, SW_HIDE);
}

bool TForm1::showTrayIcon(const std::string& tooltip)
{
    return tray_->activate(widen(tooltip));
}

void TForm1::setTrayTooltip(const std::string& tooltip)
{
    tray_->setTooltip(widen(tooltip));
}

// The window stays only as a way to switch the alarm off: nothing may change an armed alarm.
void TForm1::minimiseForm()
{
    // EnumChildWindows reaches every descendant. Minimising the application window then hides the
    // form through its WM_SIZE handler.
    EnumChildWindows(window_, disable, 0);
    ShowWindow(application_, SW_MINIMIZE);
}

// Windows gives the focus back to a window, not to the control that had it: that is the
// window's own job, after a message box, the file chooser or another program.
void TForm1::onActivate(bool active)
{
    if (!active) {
        // Only a focused control inside the form is remembered; focus elsewhere leaves the
        // previous choice.
        if (HWND focused = GetFocus(); focused && IsChild(window_, focused))
            focusBeforeDeactivation_ = focused;
        return;
    }
    HWND target =
        focusBeforeDeactivation_ && IsWindowEnabled(focusBeforeDeactivation_) ? focusBeforeDeactivation_ : Edit_H;
    SetFocus(target);
}

void TForm1::setTimerEnabled(Timer timer, bool enabled)
{
    timers_->setTimerEnabled(timer, enabled);
}

// A control hidden under the pointer never sees it leave, and the system goes on watching for that
// as long as the alarm waits (Wine by asking the control every 10 ms).
void TForm1::stopHoverTracking()
{
    // GW_CHILD and GW_HWNDNEXT walk the form's direct children, cancelling any pending leave
    // tracking for each.
    for (HWND control = GetWindow(window_, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        TRACKMOUSEEVENT track{sizeof(track), TME_CANCEL | TME_LEAVE, control, 0};
        TrackMouseEvent(&track);
    }
}

void TForm1::onCommand(int id, WORD code, HWND control)
{
    // Dispatch runs in order: text fields, check box labels, check boxes, panels, then the folder
    // button. Each branch returns once it has handled a matching code.
    if (const auto text = textFields_.find(id); text != textFields_.end() && code == EN_CHANGE) {
        // Read afresh: a rule may already have changed the field within this same change.
        text->second->setText(narrow(windowText(control)));
        return;
    }
    if (const auto label = checkBoxLabels_.find(id); label != checkBoxLabels_.end() && code == STN_CLICKED) {
        // A click on label 205 sends BM_CLICK to box 105. The box toggles and sends BN_CLICKED
        // with id 105, which the next branch turns into the field's new value.
        SendMessageW(label->second, BM_CLICK, 0, 0);
        return;
    }
    if (const auto check = checkFields_.find(id); check != checkFields_.end() && code == BN_CLICKED) {
        // The auto check box has already toggled itself, so its current state is the value to
        // store.
        check->second->set(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED);
        return;
    }
    // Both panels share the lowering and raising handlers; only their click actions differ.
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
    alarm_.Pan_CancelClick();
}

void TForm1::SButClick()
{
    // Cancelling the chooser leaves the field unchanged. A chosen path reaches the edit through
    // the field's watcher.
    if (const auto path = chooseFile(window_))
        alarm_.Edit_File.setText(narrow(*path));
}

void TForm1::RxTrayIcon1Click()
{
    alarm_.RxTrayIcon1Click();
}

// Each of the two windows records its handle in the form that creates it, and hands its
// messages to the form's handler for it.
template <HWND TForm1::*handle, LRESULT (TForm1::*handler)(UINT, WPARAM, LPARAM)>
LRESULT CALLBACK TForm1::route(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Messages that come before WM_NCCREATE find no form in GWLP_USERDATA and go to
    // DefWindowProcW.
    if (message == WM_NCCREATE) {
        auto* form = static_cast<TForm1*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        form->*handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(form));
    }
    auto* form = reinterpret_cast<TForm1*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    return form ? (form->*handler)(message, wParam, lParam) : DefWindowProcW(window, message, wParam, lParam);
}

// The taskbar button acts on the application window: its activation, minimising, restoring
// and closing are the form's.
LRESULT TForm1::handleApplicationMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_ACTIVATE:
        // Activation through the taskbar goes on to the form. While the form is disabled, for
        // example under a message box, it goes to the form's last active popup instead.
        if (LOWORD(wParam) != WA_INACTIVE && IsWindowVisible(window_)) {
            SetActiveWindow(IsWindowEnabled(window_) ? window_ : GetLastActivePopup(window_));
            return 0;
        }
        break;
    case WM_SIZE:
        if (wParam == SIZE_MINIMIZED)
            ShowWindow(window_, SW_HIDE);
        else if (wParam == SIZE_RESTORED && !IsWindowVisible(window_)) {
            ShowWindow(window_, SW_SHOW);
            SetForegroundWindow(window_);
        }
        return 0;
    case WM_CLOSE:
        // Closing from the taskbar goes through the form's WM_CLOSE, so the alarm's close query
        // still applies.
        SendMessageW(window_, WM_CLOSE, 0, 0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(application_, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The taskbar-created message is registered at run time, so it cannot be a case label. When
    // the shell's taskbar is recreated, the tray icon is added again.
    if (message == TrayIcon::taskbarCreatedMessage()) {
        tray_->onTaskbarCreated();
        return 0;
    }
    switch (message) {
    case WM_ACTIVATE:
        // A nonzero high word means the form is minimised; that activation goes to DefWindowProcW.
        if (HIWORD(wParam))
            break;
        onActivate(LOWORD(wParam) != WA_INACTIVE);
        return 0;
    case WM_DPICHANGED: {
        // The low word carries the new DPI. Controls are rescaled first, then the form moves to
        // the rectangle Windows suggests.
        applyDpi(LOWORD(wParam));
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        SetWindowPos(window_, nullptr, suggested->left, suggested->top, suggested->right - suggested->left,
                     suggested->bottom - suggested->top, SWP_NOZORDER | SWP_NOACTIVATE);
        return 0;
    }
    case WM_COMMAND:
        onCommand(LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam));
        return 0;
    case WM_CTLCOLORSTATIC: {
        const int id = GetDlgCtrlID(reinterpret_cast<HWND>(lParam));
        // Only the check box labels and the hour and minute labels get navy text on the button
        // face. The returned brush belongs to the system and is not freed.
        if (checkBoxLabels_.contains(id) || id == idLab_H || id == idLab_M) {
            auto dc = reinterpret_cast<HDC>(wParam);
            SetTextColor(dc, navy);
            SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
            return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_BTNFACE));
        }
        break;
    }
    case WM_DRAWITEM:
        // For WM_DRAWITEM, wParam is the id of the control to draw.
        if (wParam == idLab_Repeat) {
            drawRepeatLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Edit_RM, Edit_RK, look_->regularFont);
            return TRUE;
        }
        break;
    case WM_TIMER:
        timers_->onTimer(wParam);
        return 0;
    case WM_TIMECHANGE:
    // Any settings change, which includes a time zone change, re-plans the timers; both messages
    // still reach DefWindowProcW.
    case WM_SETTINGCHANGE:
        timers_->planAgain();
        break;
    case WM_POWERBROADCAST:
        if (wParam == PBT_APMRESUMEAUTOMATIC)
            timers_->planAgain();
        break;
    case WM_SHOWWINDOW:
        // wParam is FALSE when the form is being hidden.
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
        // A close by the user asks the alarm first and stops there on a refusal. A close started
        // by closeForm goes straight to FormClose.
        if (!closingByProgram_ && !alarm_.FormCloseQuery())
            return 0;
        alarm_.FormClose();
        DestroyWindow(window_);
        return 0;
    case WM_DESTROY:
        // The tray icon is removed and the application window destroyed, then PostQuitMessage ends
        // the message loop.
        tray_->remove();
        DestroyWindow(application_);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(window_, message, wParam, lParam);
}

} // namespace tolvex::win32
