/*
 * Reads the wall clock through QDateTime as chrono values: the local date and time, the instant
 * since the epoch, and the zone's offset from UTC at a given instant.
 */
#include "local_clock.h"

#include <QDateTime>

namespace tolvex::qt {

using namespace std::chrono;

LocalTime localNow()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const local_days day{year{date.year()} / date.month() / date.day()};
    // Midnight of the local date plus the milliseconds since then, so 00:00:01.5 adds 1500.
    return LocalTime{day} + milliseconds{now.time().msecsSinceStartOfDay()};
}

SystemTime systemNow()
{
    return SystemTime{milliseconds{QDateTime::currentMSecsSinceEpoch()}};
}

milliseconds utcOffsetAt(SystemTime instant)
{
    return seconds{QDateTime::fromMSecsSinceEpoch(instant.time_since_epoch().count()).offsetFromUtc()};
}

} // namespace tolvex::qt
