/*
 * Reads the Windows clock in two forms. Local wall time is built field by field from GetLocalTime.
 * The UTC instant is converted from FILETIME steps into milliseconds since 1970. utcOffsetAt turns
 * an instant back into a FILETIME, lets the system's time zone convert it, and measures the
 * difference.
 */
#include "local_clock.h"

#include <windows.h>

#include <cstdint>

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

namespace {

// FILETIME counts 100-nanosecond steps from 1601, 11644473600 seconds before 1970.
constexpr std::int64_t fileTimeStepsPerMillisecond = 10'000;
constexpr std::int64_t fileTimeAtUnixEpoch = 116'444'736'000'000'000;

std::int64_t steps(const FILETIME& time)
{
    // Joins the two 32-bit halves into one 64-bit count of 100-nanosecond steps.
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
}

} // namespace

SystemTime systemNow()
{
    FILETIME now;
    GetSystemTimeAsFileTime(&now);
    return SystemTime{std::chrono::milliseconds{(steps(now) - fileTimeAtUnixEpoch) / fileTimeStepsPerMillisecond}};
}

std::chrono::milliseconds utcOffsetAt(SystemTime instant)
{
    const auto utcSteps = instant.time_since_epoch().count() * fileTimeStepsPerMillisecond + fileTimeAtUnixEpoch;
    const FILETIME utcTime{static_cast<DWORD>(utcSteps & 0xFFFFFFFF), static_cast<DWORD>(utcSteps >> 32)};
    SYSTEMTIME utc;
    SYSTEMTIME local;
    FILETIME localTime;
    // If any of the three conversions fails, the offset returned is zero.
    if (!FileTimeToSystemTime(&utcTime, &utc) || !SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local) ||
        !SystemTimeToFileTime(&local, &localTime))
        return {};
    // With local time three hours ahead, the difference is 108,000,000,000 steps, which divided by
    // 10,000 gives 10,800,000 ms.
    return std::chrono::milliseconds{(steps(localTime) - utcSteps) / fileTimeStepsPerMillisecond};
}

} // namespace tolvex::win32
