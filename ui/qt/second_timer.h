#pragma once

#include <QObject>

namespace tolvex {
class Alarm;
}

namespace tolvex::qt {

class QtPlatform;
class WallClockTimer;
class ZoneWatch;

// One of the alarm's two timers. Its ticks fall just after whole seconds of the platform's clock,
// but it sleeps through those that cannot matter: it asks the alarm when the next tick that
// matters comes and wakes only then, planning again when the clock is set, the time zone changes,
// or it is enabled anew. While the alarm moment lies ahead it therefore costs nothing at all.
class SecondTimer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondTimer)

public:
    SecondTimer(QtPlatform& platform, const Alarm& alarm, QObject* parent);

    // Enabling starts planning afresh; disabling stops further ticks.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

signals:
    void timeout();

private:
    void plan();

    QtPlatform& platform_;
    const Alarm& alarm_;
    bool enabled_ = false;
    // Made at the first enabling: a window that is never armed needs neither.
    WallClockTimer* clock_ = nullptr;
    ZoneWatch* zone_ = nullptr;
};

} // namespace tolvex::qt
