/*
 * Wraps a timerfd on CLOCK_REALTIME that a socket notifier watches. On readable, the timer emits
 * expired, or emits clockSet if the clock was set. If the timerfd cannot be made, a single-shot
 * QTimer stands in, and only expired is ever emitted.
 */
#include "wall_clock_timer.h"

#include "local_clock.h"

#include <QSocketNotifier>

#include <sys/timerfd.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace tolvex::qt {

WallClockTimer::WallClockTimer(QObject* parent)
    : QObject(parent), fd_(timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC))
{
    fallback_.setSingleShot(true);
    fallback_.setTimerType(Qt::PreciseTimer);
    connect(&fallback_, &QTimer::timeout, this, &WallClockTimer::expired);
    // A negative descriptor means no timerfd and no notifier, so every call below falls back to
    // the QTimer.
    if (fd_ < 0)
        return;
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &WallClockTimer::onReadable);
}

WallClockTimer::~WallClockTimer()
{
    delete notifier_;
    if (fd_ >= 0)
        close(fd_);
}

void WallClockTimer::wakeAt(SystemTime instant)
{
    using namespace std::chrono;
    if (fd_ < 0) {
        // A negative remainder is clamped to zero, so an instant already past fires at once.
        fallback_.start(std::max(instant - systemNow(), milliseconds{0}));
        return;
    }
    const auto sinceEpoch = instant.time_since_epoch();
    const auto wholeSeconds = floor<seconds>(sinceEpoch);
    itimerspec setting{};
    setting.it_value.tv_sec = static_cast<time_t>(wholeSeconds.count());
    // The instant is split into whole seconds and the nanoseconds left over. For example, 12.25 s
    // gives tv_sec 12 and tv_nsec 250000000.
    setting.it_value.tv_nsec = static_cast<long>(nanoseconds{sinceEpoch - wholeSeconds}.count());
    // An instant at or before the epoch would disarm the timer instead of waking it.
    if (setting.it_value.tv_sec <= 0)
        setting.it_value = {0, 1};
    // The absolute flag makes the value an instant of the real-time clock. Cancel-on-set makes
    // setting that clock end the wait with a read failing with ECANCELED.
    timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &setting, nullptr);
}

void WallClockTimer::stop()
{
    fallback_.stop();
    if (fd_ < 0)
        return;
    const itimerspec disarmed{};
    timerfd_settime(fd_, 0, &disarmed, nullptr);
}

void WallClockTimer::onReadable()
{
    std::uint64_t expirations = 0;
    // A successful read yields the expiration count; errno is looked at only when the read failed.
    if (read(fd_, &expirations, sizeof expirations) == sizeof expirations && expirations > 0)
        emit expired();
    else if (errno == ECANCELED)
        emit clockSet();
}

} // namespace tolvex::qt
