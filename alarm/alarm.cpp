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

Alarm::Alarm(Desktop& desktop) : desktop_(desktop)
{
    Edit_H.setRule([this] { Edit_HChange(); });
    Edit_M.setRule([this] { Edit_MChange(); });
    Edit_RM.setRule([this] { Edit_RMChange(); });
    Edit_RK.setRule([this] { Edit_RKChange(); });
    CBox_File.setRule([this] { CBox_FileClick(); });
    CBox_Repeat.setRule([this] { CBox_RepeatClick(); });
}

void Alarm::FormCreate()
{
    Edit_H.setText(twoDigitHour(desktop_.now()));
    Edit_M.setText(twoDigitMinute(desktop_.now()));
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
        desktop_.showMessage(texts::chooseAnAction);
        return;
    }
    if (CBox_File.value() && !desktop_.isFile(Edit_File.text())) {
        desktop_.showMessage(texts::fileNotFound);
        return;
    }
    const auto timeOfDay = parseTimeOfDay(alarmTimeText());
    if (!timeOfDay) {
        showInvalidTime();
        return;
    }
    dueDay_ = dueDayFor(desktop_.now(), *timeOfDay);
    invalidTimeReported_ = false;

    desktop_.hideWindow();
    desktop_.activateTrayIcon();
    desktop_.setTimerEnabled(Timer::Timer1, true);
    desktop_.setTimerEnabled(Timer::Timer2, true);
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
    desktop_.showMessage("'" + alarmTimeText() + "' is not a valid time.");
}

void Alarm::Timer1Timer()
{
    const auto moment = alarmMoment();
    if (moment && desktop_.now() > *moment)
        desktop_.beep();
}

void Alarm::Timer2Timer()
{
    const auto moment = alarmMoment();
    if (!moment || !(desktop_.now() > *moment))
        return;
    desktop_.setTimerEnabled(Timer::Timer2, false);

    if (CBox_Mess.value()) {
        desktop_.showAlarmMessage(Edit_Mes.text());
        // The user may have switched the alarm off while the message was open.
        if (closed_)
            return;
    }
    if (CBox_File.value()) {
        desktop_.beep();
        desktop_.beep();
        desktop_.openFile(Edit_File.text());
    }
    if (!CBox_Repeat.value()) {
        desktop_.closeWindow();
        return;
    }
    const int remaining = readWholeInteger(Edit_RK.text()).value_or(0);
    if (remaining == 0) {
        desktop_.closeWindow();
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
    Edit_H.setText(std::to_string(clockFace.hours().count()));
    Edit_RK.setText(std::to_string(remainingCount - 1));
    desktop_.setTimerEnabled(Timer::Timer2, true);
}

void Alarm::FormClose()
{
    closed_ = true;
}

} // namespace tolvex
