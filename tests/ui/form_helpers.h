#pragma once

#include <QObject>
#include <QtGlobal>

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

// The desktop's own platform, for the window under test.
qt::QtPlatform& desktopPlatform();

// Sets the alarm to the current minute, so that arming it fires at the first tick. Too close to
// the end of a minute, it first waits for the next one, lest arming fall a minute later.
void setAlarmToTheCurrentMinute(qt::TForm1& form);

// Shows the window and waits until it is active, as a user's window would be; false if it never is.
bool showActive(QWidget& window);

} // namespace tolvex::testing
