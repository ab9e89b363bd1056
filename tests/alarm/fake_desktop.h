#pragma once

#include "alarm.h"
#include "platform.h"
#include "window.h"

#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace tolvex::testing {

LocalTime at(int hour, int minute, int second = 0, int millisecond = 0, int day = 1);

// Records every call the alarm makes to the desktop and the window, in order, as short readable
// lines ("beep", "open /x", "alarm message: text", "Timer2 off", ...). The clock is whatever the
// test sets; each read may move it on by `advancePerRead`.
class FakeDesktop final : public Platform, public Window {
public:
    LocalTime clock = at(10, 0);
    std::chrono::milliseconds advancePerRead{0};
    std::set<std::string> files;
    std::vector<std::string> calls;
    bool closed = false;
    // Runs while the alarm message is "open", as the nested event loop of a real box would.
    std::function<void()> whileAlarmMessageOpen;
    // Answers the question "Отключить Звонок?" at once, as a box that waits does, and may run
    // what its nested event loop would. Unset, the question stays open until `answerTheQuestion`.
    std::function<bool()> answerSwitchOff = [] { return false; };
    bool hasNotificationArea = true;
    // Runs whenever a timer is enabled, as a shell's timer would start planning its ticks.
    std::function<void(Timer)> whenTimerEnabled;

    bool timerEnabled(Timer timer) const { return timers_[static_cast<int>(timer)]; }

    LocalTime now() override;
    bool isFile(const std::string& path) override { return files.contains(path); }
    void beep() override { calls.emplace_back("beep"); }
    void openFile(const std::string& path) override { calls.push_back("open " + path); }
    void showMessage(const std::string& text) override { calls.push_back("message: " + text); }
    void showAlarmMessage(const std::string& text) override;
    void askSwitchOff(std::function<void(bool)> answered) override;
    // Answers a question left open.
    void answerTheQuestion(bool yes);

    void hideForm() override { calls.emplace_back("hide"); }
    bool showTrayIcon(const std::string& tooltip) override;
    void setTrayTooltip(const std::string& tooltip) override { calls.push_back("tooltip: " + tooltip); }
    void minimiseForm() override { calls.emplace_back("minimise"); }
    void closeForm() override
    {
        calls.emplace_back("close");
        closed = true;
    }
    void setTimerEnabled(Timer timer, bool enabled) override;

private:
    bool timers_[2] = {false, false};
    std::function<void(bool)> openQuestion_;
};

// Lets the clock run second by second, delivering a tick to each enabled timer, the ringer
// first, until the window closes and with it the application.
void runSeconds(Alarm& alarm, FakeDesktop& desktop, int seconds);

} // namespace tolvex::testing
