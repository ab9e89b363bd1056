#include "alarm.h"

#include "texts.h"
#include "tick_schedule.h"
#include "whole_integer.h"

namespace tolvex {
namespace {

using std::chrono::days;
using std::chrono::floor;
using std::chrono::local_days;
using std::chrono::milliseconds;
using std::chrono::minutes;

// A value that the rule of its field would reject: unreadable, or above the upper bound.
// Only the upper end is bounded: "-5" stands.
bool exceeds(const TextField& field, int upperBound)
{
    const auto value = readWholeInteger(field.text());
    return !value || *value > upperBound;
}

// An alarm time earlier than the current minute is meant for tomorrow; the current minute
// itself is still today's, and so fires at the next tick.
local_days dueDayFor(LocalTime now, milliseconds timeOfDay)
{
    const auto today = floor<days>(now);
    return timeOfDay < floor<minutes>(now - today) ? today + days{1} : today;
}

} // namespace

Alarm::Alarm(Platform& platform, Window& window) : platform_(platform), window_(window)
{
    Edit_H.setRule([this] { Edit_HChange(); });
    Edit_M.setRule([this] { Edit_MChange(); });
    Edit_RM.setRule([this] { Edit_RMChange(); });
    Edit_RK.setRule([this] { Edit_RKChange(); });
    CBox_File.setRule([this] { CBox_FileClick(); });
    CBox_Repeat.setRule([this] { CBox_RepeatClick(); });
    // The icon's tooltip follows the caption, through repeats too.
    caption.watch([this] {
        if (trayIconShown_)
            window_.setTrayTooltip(caption.value());
    });
}

void Alarm::FormCreate()
{
    Edit_H.setText(twoDigitHour(platform_.now()));
    Edit_M.setText(twoDigitMinute(platform_.now()));
}

void Alarm::Edit_HChange()
{
    updateCaption();
    if (exceeds(Edit_H, 23))
        Edit_H.reset("12");
}

void Alarm::Edit_MChange()
{
    updateCaption();
    if (exceeds(Edit_M, 59))
        Edit_M.reset("00");
}

void Alarm::Edit_RMChange()
{
    if (exceeds(Edit_RM, 59))
        Edit_RM.reset("00");
}

void Alarm::Edit_RKChange()
{
    if (!readWholeInteger(Edit_RK.text()))
        Edit_RK.reset("9");
}

void Alarm::CBox_FileClick()
{
    const bool checked = CBox_File.value();
    Edit_File.enabled.set(checked);
    SBut.set(checked);
}

void Alarm::CBox_RepeatClick()
{
    const bool checked = CBox_Repeat.value();
    Lab_Repeat.set(checked);
    Edit_RM.enabled.set(checked);
    Edit_RK.enabled.set(checked);
}

void Alarm::updateCaption()
{
    caption.set(texts::captionPrefix + Edit_H.text() + ":" + Edit_M.text());
}

std::string Alarm::alarmTimeText() const
{
    return Edit_H.text() + ":" + Edit_M.text() + ":00";
}

void Alarm::Pan_StartClick()
{
    if (!CBox_Mess.value() && !CBox_File.value()) {
        platform_.showMessage(texts::chooseAnAction);
        return;
    }
    if (CBox_File.value() && !platform_.isFile(Edit_File.text())) {
        platform_.showMessage(texts::fileNotFound);
        return;
    }
    const auto timeOfDay = parseTimeOfDay(alarmTimeText());
    if (!timeOfDay) {
        showInvalidTime();
        return;
    }
    dueDay_ = dueDayFor(platform_.now(), *timeOfDay);
    invalidTimeReported_ = false;

    window_.hideForm();
    const bool docked = window_.showTrayIcon(caption.value());
    trayIconShown_ = true;
    // With no notification area to take the icon, the armed window waits in the taskbar instead.
    if (!docked) {
        window_.minimiseForm();
        minimisedWhileArmed_ = true;
    }
    window_.setTimerEnabled(Timer::Timer1, true);
    window_.setTimerEnabled(Timer::Timer2, true);
}

std::optional<LocalTime> Alarm::parsedAlarmMoment() const
{
    const auto timeOfDay = parseTimeOfDay(alarmTimeText());
    if (!timeOfDay)
        return std::nullopt;
    return LocalTime{dueDay_} + *timeOfDay;
}

std::optional<LocalTime> Alarm::alarmMoment()
{
    const auto moment = parsedAlarmMoment();
    // Arming refuses such a time, so this is reported once rather than on every tick.
    if (!moment && !invalidTimeReported_) {
        invalidTimeReported_ = true;
        showInvalidTime();
    }
    return moment;
}

LocalTime Alarm::nextTickThatMatters(LocalTime now) const
{
    return plannedTick(parsedAlarmMoment(), now);
}

void Alarm::showInvalidTime()
{
    platform_.showMessage("'" + alarmTimeText() + "' is not a valid time.");
}

void Alarm::Timer1Timer()
{
    const auto moment = alarmMoment();
    if (moment && platform_.now() > *moment)
        platform_.beep();
}

void Alarm::Timer2Timer()
{
    const auto moment = alarmMoment();
    if (!moment || !(platform_.now() > *moment))
        return;
    window_.setTimerEnabled(Timer::Timer2, false);

    if (CBox_Mess.value()) {
        platform_.showAlarmMessage(Edit_Mes.text());
        // The user may have switched the alarm off while the message was open.
        if (closed_)
            return;
    }
    if (CBox_File.value()) {
        platform_.beep();
        platform_.beep();
        platform_.openFile(Edit_File.text());
    }
    if (!CBox_Repeat.value()) {
        window_.closeForm();
        return;
    }
    const int remaining = readWholeInteger(Edit_RK.text()).value_or(0);
    if (remaining == 0) {
        window_.closeForm();
        return;
    }
    scheduleRepeat(*moment, remaining);
}

// Moves the alarm time on by the interval as a clock does: minutes carry into the hour and
// the hour past midnight into the next day.
void Alarm::scheduleRepeat(LocalTime firedMoment, int remainingCount)
{
    const auto interval = minutes{readWholeInteger(Edit_RM.text()).value_or(0)};
    const auto next = firedMoment + interval;
    const auto nextDay = floor<days>(next);
    const std::chrono::hh_mm_ss clockFace{next - nextDay};

    dueDay_ = nextDay;
    Edit_M.setText(std::to_string(clockFace.minutes().count()));
    // The hour is rewritten only when it moves, so "07" keeps its leading zero.
    const auto nextHour = static_cast<int>(clockFace.hours().count());
    if (readWholeInteger(Edit_H.text()) != nextHour)
        Edit_H.setText(std::to_string(nextHour));
    Edit_RK.setText(std::to_string(remainingCount - 1));
    window_.setTimerEnabled(Timer::Timer2, true);
}

bool Alarm::FormKeyPress(char32_t key)
{
    switch (key) {
    case escapeKey:
        // Like any other road of closing, it asks first where the armed window waits minimised.
        if (FormCloseQuery())
            window_.closeForm();
        return false;
    case enterKey:
        Pan_StartClick();
        return true;
    default:
        return false;
    }
}

void Alarm::Pan_CancelClick()
{
    window_.closeForm();
}

// One question at a time: a double click, or a click while it is open, asks no second one.
void Alarm::RxTrayIcon1Click()
{
    if (askingToSwitchOff_)
        return;
    askingToSwitchOff_ = true;
    platform_.askSwitchOff([this](bool yes) {
        askingToSwitchOff_ = false;
        if (yes)
            window_.closeForm();
    });
}

bool Alarm::FormCloseQuery()
{
    if (!minimisedWhileArmed_)
        return true;
    RxTrayIcon1Click();
    return false;
}

void Alarm::FormClose()
{
    closed_ = true;
}

} // namespace tolvex
