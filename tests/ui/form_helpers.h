#pragma once

#include <QObject>
#include <QtGlobal>

#include <string>

class QWidget;

namespace tolvex::qt {
class QtPlatform;
class TForm1;
} // namespace tolvex::qt

namespace tolvex::testing {

// The window's object of type `Control` with the given object name. Without one the test cannot
// go on, and the run ends at once.
template <typename Control>
Control* control(const QObject& form, const char* name)
{
    auto* found = form.findChild<Control*>(QLatin1String(name));
    if (!found)
        qFatal("The window has no %s named %s", Control::staticMetaObject.className(), name);
    return found;
}

// Both of the window's timers run, as arming leaves them.
bool armed(const QObject& form);

// The platform for the window under test: the desktop's own, but with a clock that stands still
// at a set time of a set day, so that no test hangs on when it runs. Its timers never wake by
// themselves: a test ticks them.
qt::QtPlatform& testPlatform();

// Sets the alarm to the minute the clock stands in, so that arming it fires at the first tick.
void setAlarmToTheCurrentMinute(qt::TForm1& form);

// The clock's hour `hours` later, as the hour field takes it.
std::string hourFromNow(int hours);

// One tick of the window's timers, as the wall clock gives them: each that is enabled times out.
void tick(const QObject& form);

// Shows the window and waits until it is active, as a user's window would be; false if it never is.
bool showActive(QWidget& window);

} // namespace tolvex::testing
