#include "second_timer.h"

#include "alarm.h"
#include "qt_platform.h"
#include "wall_clock_timer.h"
#include "zone_watch.h"

namespace tolvex::qt {

SecondTimer::SecondTimer(QtPlatform& platform, const Alarm& alarm, QObject* parent)
    : QObject(parent), platform_(platform), alarm_(alarm)
{
}

void SecondTimer::setEnabled(bool enabled)
{
    enabled_ = enabled;
    if (!enabled) {
        if (clock_)
            clock_->stop();
        return;
    }
    if (!clock_) {
        clock_ = new WallClockTimer(this);
        zone_ = new ZoneWatch(this);
        connect(clock_, &WallClockTimer::expired, this, [this] {
            if (!enabled_)
                return;
            // Planned before the handler runs: a modal box inside it must not stop the ticks.
            plan();
            emit timeout();
        });
        connect(clock_, &WallClockTimer::clockSet, this, &SecondTimer::plan);
        connect(zone_, &ZoneWatch::changed, this, &SecondTimer::plan);
    }
    plan();
}

void SecondTimer::plan()
{
    if (!enabled_)
        return;
    // A clock that never reaches the tick, as one that stands still, wakes nothing.
    if (const auto wake = platform_.wakeInstantFor(alarm_.nextTickThatMatters(platform_.now())))
        clock_->wakeAt(*wake);
    else
        clock_->stop();
}

} // namespace tolvex::qt
