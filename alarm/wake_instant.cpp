#include "wake_instant.h"

namespace tolvex {

using namespace std::chrono;

SystemTime wakeInstant(LocalTime local, SystemTime now, const UtcOffsetAt& offsetAt)
{
    const milliseconds offset = offsetAt(now);
    const SystemTime wake{local.time_since_epoch() - offset};
    if (wake <= now || offsetAt(wake) == offset)
        return wake;
    // The offset changes somewhere in between: the first instant that has the new one.
    SystemTime before = now;
    SystemTime after = wake;
    while (after - before > milliseconds{1}) {
        const SystemTime middle = before + (after - before) / 2;
        (offsetAt(middle) == offset ? before : after) = middle;
    }
    return after;
}

} // namespace tolvex
