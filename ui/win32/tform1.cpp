#include "tform1.h"

#include "field_widgets.h"
#include "message_boxes.h"
#include "open_dialog.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "text.h"

#include <commctrl.h>

#include <string>

namespace tolvex::win32 {
namespace {

constexpr const wchar_t* formClass = L"TForm1";
constexpr DWORD formStyle = WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN;
constexpr DWORD formExStyle = WS_EX_TOPMOST | WS_EX_CONTROLPARENT;
constexpr UINT trayClickMessage = WM_APP + 2;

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

} // namespace

TForm1::TForm1(HINSTANCE instance) : instance_(instance), look_(instance), desktop_(*this), alarm_(desktop_)
{
    registerButtonClasses(instance_);

    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance_;
    windowClass.hIcon = look_.icon;
    windowClass.hIconSm = look_.smallIcon;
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
    CreateWindowExW(formExStyle, formClass, widen(alarm_.caption.value()).c_str(), formStyle, left, top, width, height,
                    nullptr, nullptr, instance_, this);

    tray_ = std::make_unique<TrayIcon>(window_, look_.smallIcon);
    timers_ = std::make_unique<SecondTimers>(window_, [this](Timer timer) {
        if (timer == Timer::Timer1)
            alarm_.Timer1Timer();
        else
            alarm_.Timer2Timer();
    });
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
}

void TForm1::show(int showCommand)
{
    ShowWindow(window_, showCommand);
    UpdateWindow(window_);
    SetFocus(Edit_H);
}

HWND TForm1::addEdit(TextField& field, int id, const layout::Control& place)
{
    textFields_[id] = &field;
    return createFieldEdit(window_, field, id, place, look_.boldFont);
}

HWND TForm1::addCheckBox(CheckField& field, int id, const layout::Control& place)
{
    checkFields_[id] = &field;
    return createFieldCheckBox(window_, field, id, place, look_.regularFont);
}

// The layout's hint, as the control's tooltip.
HWND TForm1::withHint(HWND control, const layout::Control& place)
{
    if (!tooltips_)
        tooltips_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, CW_USEDEFAULT,
                                    CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window_, nullptr, instance_, nullptr);
    TOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = window_;
    tool.uId = reinterpret_cast<UINT_PTR>(control);
    std::wstring hint = widen(place.hint);
    tool.lpszText = hint.data(); // the control copies it
    SendMessageW(tooltips_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return control;
}

// Created in tab order: the dialog manager tabs through the controls as they were created.
void TForm1::buildControls()
{
    Edit_H = addEdit(alarm_.Edit_H, idEdit_H, layout::Edit_H);
    Lab_H = createControl(window_, L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_H, layout::Lab_H, look_.regularFont);
    Edit_M = addEdit(alarm_.Edit_M, idEdit_M, layout::Edit_M);
    Lab_M = createControl(window_, L"STATIC", SS_LEFT | SS_CENTERIMAGE, idLab_M, layout::Lab_M, look_.regularFont);
    CBox_Mess = addCheckBox(alarm_.CBox_Mess, idCBox_Mess, layout::CBox_Mess);
    Edit_Mes = addEdit(alarm_.Edit_Mes, idEdit_Mes, layout::Edit_Mes);
    CBox_File = addCheckBox(alarm_.CBox_File, idCBox_File, layout::CBox_File);
    SBut = withHint(createControl(window_, flatButtonClass, 0, idSBut, layout::SBut, look_.boldFont), layout::SBut);
    SendMessageW(SBut, setButtonIcons, reinterpret_cast<WPARAM>(look_.folderIcon),
                 reinterpret_cast<LPARAM>(look_.folderDisabledIcon));
    bindEnabled(SBut, alarm_.SBut);
    Edit_File = addEdit(alarm_.Edit_File, idEdit_File, layout::Edit_File);
    CBox_Repeat = addCheckBox(alarm_.CBox_Repeat, idCBox_Repeat, layout::CBox_Repeat);
    Lab_Repeat = createControl(window_, L"STATIC", SS_OWNERDRAW, idLab_Repeat, layout::Lab_Repeat, look_.regularFont);
    bindEnabled(Lab_Repeat, alarm_.Lab_Repeat);
    Edit_RM = addEdit(alarm_.Edit_RM, idEdit_RM, layout::Edit_RM);
    Edit_RK = addEdit(alarm_.Edit_RK, idEdit_RK, layout::Edit_RK);
    // The two small fields lie over the label's runs of spaces.
    SetWindowPos(Lab_Repeat, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    Pan_Start = withHint(createControl(window_, panelClass, 0, idPan_Start, layout::Pan_Start, look_.boldFont),
                         layout::Pan_Start);
    Pan_Cancel = withHint(createControl(window_, panelClass, 0, idPan_Cancel, layout::Pan_Cancel, look_.boldFont),
                          layout::Pan_Cancel);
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
    timers_->setTimerEnabled(timer, enabled);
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
    const bool yes = askSwitchOff(window_);
    askingToSwitchOff_ = false;
    if (yes)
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
            drawRepeatLabel(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam), Edit_RM, Edit_RK, look_.regularFont);
            return TRUE;
        }
        break;
    case WM_TIMER:
        timers_->onTimer(wParam);
        return 0;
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
