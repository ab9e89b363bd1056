#pragma once

#include "field.h"
#include "platform.h"
#include "window.h"

#include <chrono>
#include <optional>
#include <string>

namespace tolvex {

// The characters the window acts on before the focused control sees them.
inline constexpr char32_t escapeKey = 27;
inline constexpr char32_t enterKey = 13;

// The alarm: its fields with their rules, arming, the ringer and the trigger, and the window's
// own rules. The window shows these fields and routes its events here; the alarm reaches the
// desktop through `Platform` and acts on the window through `Window`.
class Alarm final {
public:
    Alarm(Platform& platform, Window& window);
    Alarm(const Alarm&) = delete;
    Alarm& operator=(const Alarm&) = delete;

    TextField Edit_H{"12", 2};
    TextField Edit_M{"00", 2};
    CheckField CBox_Mess{true};
    TextField Edit_Mes{"Время истекло !", 128};
    CheckField CBox_File{false};
    TextField Edit_File{"c:\\", 128, false};
    EnabledState SBut{false};
    CheckField CBox_Repeat{false};
    EnabledState Lab_Repeat{false};
    TextField Edit_RM{"5", 2, false};
    TextField Edit_RK{"1", 1, false};
    Caption caption{"Звонок в 12:00"};

    // The first fill from the clock, once the window is built.
    void FormCreate();
    // Arming: refuses when there is nothing to do or nothing to open, else hides the window,
    // shows the tray icon and starts both timers.
    void Pan_StartClick();
    // The ringer: one beep for each tick after the alarm moment.
    void Timer1Timer();
    // The trigger: at the first tick after the alarm moment, runs the actions once, then ends
    // the program or schedules the next repeat.
    void Timer2Timer();
    // Esc closes the window and goes on to the focused control; Enter arms and is used up (true).
    // Esc asks first, as closing does, where the armed window waits minimised.
    bool FormKeyPress(char32_t key);
    void Pan_CancelClick();
    // Asks "Отключить Звонок?" and closes the window on Yes.
    void RxTrayIcon1Click();
    // The user asks to close the window: true lets it close. An alarm armed without a notification
    // area, whose window waits minimised, keeps it open and asks instead; a Yes then closes it.
    bool FormCloseQuery();
    // The window has closed, by whatever road: no further action may run.
    void FormClose();

    // The hour, ":", the minute, ":" and "00".
    std::string alarmTimeText() const;

    // When a tick of either timer can next change anything, read afresh from the fields: the
    // first tick after the alarm moment while it lies ahead, else the next tick. The timers sleep
    // until then, and plan again whenever the clock is set or the alarm time moves.
    LocalTime nextTickThatMatters(LocalTime now) const;

private:
    void Edit_HChange();
    void Edit_MChange();
    void Edit_RMChange();
    void Edit_RKChange();
    void CBox_FileClick();
    void CBox_RepeatClick();

    void updateCaption();
    std::optional<LocalTime> parsedAlarmMoment() const;
    std::optional<LocalTime> alarmMoment();
    void showInvalidTime();
    void scheduleRepeat(LocalTime firedMoment, int remainingCount);

    Platform& platform_;
    Window& window_;
    // The day on which the alarm time is next due; set by arming and moved on by repeats.
    std::chrono::local_days dueDay_{};
    bool invalidTimeReported_ = false;
    bool closed_ = false;
    bool trayIconShown_ = false;
    bool minimisedWhileArmed_ = false;
    // One question at a time: a double click, or a click while it is open, asks no second one.
    bool askingToSwitchOff_ = false;
};

} // namespace tolvex
