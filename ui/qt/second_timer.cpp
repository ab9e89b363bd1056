#include "second_timer.h"

#include "local_clock.h"
#include "tick_schedule.h"

namespace tolvex::qt {

SecondTimer::SecondTimer(QObject* parent) : QObject(parent)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, [this] {
        // Re-armed before the handler runs: a modal box inside it must not stop the period.
        arm();
        emit timeout();
    });
}

void SecondTimer::setEnabled(bool enabled)
{
    if (enabled)
        arm();
    else
        timer_.stop();
}

void SecondTimer::arm()
{
    timer_.start(delayToNextTick(localNow()));
}

} // namespace tolvex::qt
