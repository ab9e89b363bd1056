#include "form_helpers.h"

#include "qt_platform.h"
#include "second_timer.h"
#include "tform1.h"

#include <QTest>
#include <QWidget>

#include <chrono>

namespace tolvex::testing {
namespace {

using namespace std::chrono;

// A clock that stands still never reaches a tick, so the timers wait for the tests' own.
class StoppedClockPlatform final : public qt::QtPlatform {
public:
    explicit StoppedClockPlatform(LocalTime now) : now_(now) {}

    LocalTime now() override { return now_; }
    std::optional<SystemTime> wakeInstantFor(LocalTime) override { return std::nullopt; }

private:
    const LocalTime now_;
};

hh_mm_ss<milliseconds> clockFace(LocalTime time)
{
    return hh_mm_ss{time - floor<days>(time)};
}

} // namespace

bool armed(const QObject& form)
{
    return control<qt::SecondTimer>(form, "Timer1")->isEnabled() &&
           control<qt::SecondTimer>(form, "Timer2")->isEnabled();
}

qt::QtPlatform& testPlatform()
{
    // Twenty seconds into a minute, so that an alarm set to that minute has its moment behind it.
    static StoppedClockPlatform platform{local_days{2026y / March / 10} + 7h + 30min + 20s};
    return platform;
}

void setAlarmToTheCurrentMinute(qt::TForm1& form)
{
    const auto now = clockFace(testPlatform().now());
    form.alarm().Edit_H.setText(std::to_string(now.hours().count()));
    form.alarm().Edit_M.setText(std::to_string(now.minutes().count()));
}

std::string hourFromNow(int hours)
{
    return std::to_string((clockFace(testPlatform().now()).hours().count() + hours) % 24);
}

void tick(const QObject& form)
{
    for (const char* name : {"Timer1", "Timer2"}) {
        auto* timer = control<qt::SecondTimer>(form, name);
        if (timer->isEnabled())
            emit timer->timeout();
    }
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace tolvex::testing
