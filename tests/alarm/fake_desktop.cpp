/*
 * Implements the fake's recording calls and the helpers that move its clock. Every time comes from
 * at(), on one fixed calendar month, with the day selectable so that midnight can be crossed. The
 * alarm message and the switch-off question call test hooks while they count as open, standing in
 * for a nested event loop. runSeconds steps the clock and delivers ticks to whichever timers are
 * enabled.
 */
#include "fake_desktop.h"

#include <utility>

namespace tolvex::testing {

using namespace std::chrono;

// Day 2 directly follows the default day 1, which the midnight tests rely on.
LocalTime at(int hour, int minute, int second, int millisecond, int day)
{
    const local_days date{year{2026} / December / day};
    return LocalTime{date} + hours{hour} + minutes{minute} + seconds{second} + milliseconds{millisecond};
}

// Returns the reading from before the advance, so the first read sees exactly the time the test
// set.
LocalTime FakeDesktop::now()
{
    const auto reading = clock;
    clock += advancePerRead;
    return reading;
}

void FakeDesktop::showAlarmMessage(const std::string& text)
{
    calls.push_back("alarm message: " + text);
    if (whileAlarmMessageOpen)
        whileAlarmMessageOpen();
    calls.emplace_back("alarm message closed");
}

void FakeDesktop::askSwitchOff(std::function<void(bool)> answered)
{
    calls.emplace_back("ask switch off");
    openQuestion_ = std::move(answered);
    if (answerSwitchOff)
        answerTheQuestion(answerSwitchOff());
}

// Expects a question to be open; exchange clears it before the callback runs, so the callback may
// ask again.
void FakeDesktop::answerTheQuestion(bool yes)
{
    calls.push_back(yes ? "yes" : "no");
    std::exchange(openQuestion_, nullptr)(yes);
}

// The return value tells the alarm whether a notification area exists; without one, only "no tray"
// is logged.
bool FakeDesktop::showTrayIcon(const std::string& tooltip)
{
    calls.push_back(hasNotificationArea ? "tray: " + tooltip : "no tray");
    return hasNotificationArea;
}

// The state is stored before the hook runs, so the hook already sees the timer enabled.
void FakeDesktop::setTimerEnabled(Timer timer, bool enabled)
{
    timers_[static_cast<int>(timer)] = enabled;
    calls.push_back(std::string(timer == Timer::Timer1 ? "Timer1" : "Timer2") + (enabled ? " on" : " off"));
    if (enabled && whenTimerEnabled)
        whenTimerEnabled(timer);
}

// The enabled state is read again for each timer each second, so a handler that disables Timer2
// stops its tick in that same second, and the loop ends once the form closes.
void runSeconds(Alarm& alarm, FakeDesktop& desktop, int count)
{
    for (int i = 0; i < count && !desktop.closed; ++i) {
        desktop.clock += seconds{1};
        if (desktop.timerEnabled(Timer::Timer1))
            alarm.Timer1Timer();
        if (desktop.timerEnabled(Timer::Timer2))
            alarm.Timer2Timer();
    }
}

} // namespace tolvex::testing
