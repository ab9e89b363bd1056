#pragma once

class QWidget;

namespace tolvex::qt {
class QtPlatform;
class TForm1;
} // namespace tolvex::qt

namespace tolvex::testing {

// The desktop's own platform, for the window under test.
qt::QtPlatform& desktopPlatform();

// Sets the alarm to the current minute, so that arming it fires at the first tick. Too close to
// the end of a minute, it first waits for the next one, lest arming fall a minute later.
void setAlarmToTheCurrentMinute(qt::TForm1& form);

// Shows the window and waits until it is active, as a user's window would be; false if it never is.
bool showActive(QWidget& window);

} // namespace tolvex::testing
