#pragma once

#include "alarm.h"
#include "form_layout.h"
#include "form_look.h"
#include "second_timer.h"
#include "tray_icon.h"
#include "win32_platform.h"
#include "window.h"

#include <windows.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace tolvex::win32 {

// The program's one window on Win32: the alarm's fields as controls, the two panels that arm
// and quit, the file chooser, the two timers and the tray icon. The logic, the window's own rules
// included, is in `Alarm`; this class builds the controls, binds them and passes events on.
class TForm1 final : public Window {
public:
    TForm1(HINSTANCE instance, Win32Platform& platform);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

    HWND handle() const { return window_; }
    void show(int showCommand);

    // The window sees Esc and Enter before the focused control. True when the key is used up.
    bool FormKeyPress(const MSG& message);

    void hideForm() override;
    bool showTrayIcon(const std::string& tooltip) override;
    void setTrayTooltip(const std::string& tooltip) override;
    void minimiseForm() override;
    void closeForm() override;
    void setTimerEnabled(Timer timer, bool enabled) override;

    HWND Edit_H{}, Lab_H{}, Edit_M{}, Lab_M{}, CBox_Mess{}, Edit_Mes{}, CBox_File{}, SBut{}, Edit_File{}, CBox_Repeat{},
        Lab_Repeat{}, Edit_RM{}, Edit_RK{}, Pan_Start{}, Pan_Cancel{};

private:
    template <HWND TForm1::*handle, LRESULT (TForm1::*handler)(UINT, WPARAM, LPARAM)>
    static LRESULT CALLBACK route(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT handleApplicationMessage(UINT message, WPARAM wParam, LPARAM lParam);

    void createApplicationWindow();
    void buildControls();
    HWND place(HWND control, const layout::Control& where, bool bold = false);
    HWND addEdit(TextField& field, int id, const layout::Control& where);
    HWND addCheckBox(CheckField& field, int id, const layout::Control& where);
    HWND withHint(HWND control, const layout::Control& where);
    void applyDpi(UINT dpi);
    void layOut();
    void onActivate(bool active);
    void onCommand(int id, WORD code, HWND control);
    void stopHoverTracking();

    void Pan_StartMouseDown(HWND sender);
    void Pan_StartMouseUp(HWND sender);
    void Pan_StartClick();
    void Pan_CancelClick();
    void SButClick();
    void RxTrayIcon1Click();

    struct Placement {
        HWND control;
        layout::Control where;
        bool bold;
    };

    HINSTANCE instance_;
    // Shown but of zero size, so never seen, it carries the application's title on the taskbar
    // button while the window, which it owns, is shown.
    HWND application_{};
    HWND window_{};
    HWND tooltips_{};
    HWND focusBeforeDeactivation_{};
    UINT dpi_;
    std::unique_ptr<FormLook> look_;
    Alarm alarm_;
    std::unique_ptr<TrayIcon> tray_;
    std::unique_ptr<SecondTimers> timers_;
    std::vector<Placement> placements_;
    std::map<int, TextField*> textFields_;
    std::map<int, CheckField*> checkFields_;
    std::map<int, HWND> checkBoxLabels_;
    bool closingByProgram_ = false;
};

} // namespace tolvex::win32
