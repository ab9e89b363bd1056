#include "local_clock.h"

#include <windows.h>

namespace tolvex::win32 {

LocalTime localNow()
{
    using namespace std::chrono;
    SYSTEMTIME now;
    GetLocalTime(&now);
    const local_days day{year{now.wYear} / month{now.wMonth} / std::chrono::day{now.wDay}};
    return LocalTime{day} + hours{now.wHour} + minutes{now.wMinute} + seconds{now.wSecond} +
           milliseconds{now.wMilliseconds};
}

} // namespace tolvex::win32
