#pragma once

#include "alarm.h"
#include "form_layout.h"
#include "tray_icon.h"
#include "win32_desktop.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>

namespace tolvex::win32 {

// The program's one window on Win32: the alarm's fields as controls, the two panels that arm
// and quit, the file chooser, the two timers and the tray icon. The logic is in `Alarm`.
class TForm1 final {
public:
    explicit TForm1(HINSTANCE instance);
    ~TForm1();
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    void show(int showCommand);

    // The window sees Esc and Enter before the focused control. True when the key is used up.
    bool FormKeyPress(const MSG& message);

    void close();
    void activateTrayIcon();
    void setTimerEnabled(Timer timer, bool enabled);

    HWND Edit_H{}, Lab_H{}, Edit_M{}, Lab_M{}, CBox_Mess{}, Edit_Mes{}, CBox_File{}, SBut{}, Edit_File{},
        CBox_Repeat{}, Lab_Repeat{}, Edit_RM{}, Edit_RK{}, Pan_Start{}, Pan_Cancel{};

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void buildControls();
    HWND addControl(const wchar_t* windowClass, DWORD style, int id, const layout::Control& place, HFONT font);
    HWND addEdit(TextField& field, int id, const layout::Control& place);
    HWND addCheckBox(CheckField& field, int id, const layout::Control& place);
    void addTooltip(HWND control, const std::wstring& hint);
    void drawRepeatLabel(const DRAWITEMSTRUCT& item);
    void onCommand(int id, WORD code, HWND control);
    void onTimer(UINT_PTR id);
    void planTimersAgain();
    void stopHoverTracking();

    void Pan_StartMouseDown(HWND sender);
    void Pan_StartMouseUp(HWND sender);
    void Pan_StartClick();
    void Pan_CancelClick();
    void SButClick();
    void RxTrayIcon1Click();

    HINSTANCE instance_;
    HWND window_{};
    HWND tooltips_{};
    HFONT boldFont_{};
    HFONT regularFont_{};
    HICON icon_{};
    HICON smallIcon_{};
    HICON folderIcon_{};
    HICON folderDisabledIcon_{};
    Win32Desktop desktop_;
    Alarm alarm_;
    std::unique_ptr<TrayIcon> tray_;
    std::map<int, TextField*> textFields_;
    std::map<int, CheckField*> checkFields_;
    bool timersEnabled_[2] = {false, false};
    bool askingToSwitchOff_ = false;
};

} // namespace tolvex::win32
