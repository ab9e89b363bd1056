#pragma once

#include "platform.h"
#include "wake_instant.h"

#include <QPointer>
#include <QWidget>

#include <optional>

namespace tolvex::qt {

// The alarm's platform on Qt: the local clock, the file test, the alert sound, the shell's open
// action and the message boxes, owned by the program's window once it exists. The window's timers
// plan their ticks on the same clock, so a clock put in its place rules them too.
class QtPlatform : public Platform {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }

    LocalTime now() override;
    // When a timer waiting for `now()` to reach `tick` is woken, as an instant of the system's
    // real-time clock: the tick, or an earlier change of the zone's offset, from where the wait is
    // planned again. Nothing for a clock that never gets there.
    virtual std::optional<SystemTime> wakeInstantFor(LocalTime tick);
    bool isFile(const std::string& path) override;
    void beep() override;
    void openFile(const std::string& path) override;
    void showMessage(const std::string& text) override;
    void showAlarmMessage(const std::string& text) override;
    void askSwitchOff(std::function<void(bool)> answered) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace tolvex::qt
