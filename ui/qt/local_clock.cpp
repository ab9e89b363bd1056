#include "local_clock.h"

#include <QDateTime>

namespace tolvex::qt {

LocalTime localNow()
{
    using namespace std::chrono;
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const local_days day{year{date.year()} / date.month() / date.day()};
    return LocalTime{day} + milliseconds{now.time().msecsSinceStartOfDay()};
}

} // namespace tolvex::qt
