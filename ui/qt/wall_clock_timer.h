#pragma once

#include "wake_instant.h"

#include <QObject>
#include <QTimer>

class QSocketNotifier;

namespace tolvex::qt {

// A single-shot timer on the wall clock itself (a timerfd on CLOCK_REALTIME): it sleeps until an
// instant of that clock, however far away, and wakes at once, with `clockSet`, when the clock is
// set, so that the wait can be planned again. Where no timerfd can be made, it counts the wait
// on Qt's monotonic timer instead, and hears of no clock being set.
class WallClockTimer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WallClockTimer)

public:
    explicit WallClockTimer(QObject* parent);
    ~WallClockTimer() override;

    // Replaces any earlier wake-up; an instant already passed wakes at once.
    void wakeAt(SystemTime instant);
    void stop();

signals:
    void expired();
    void clockSet();

private:
    void onReadable();

    int fd_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer fallback_;
};

} // namespace tolvex::qt
