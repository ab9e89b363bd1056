#include "form_helpers.h"

#include "qt_platform.h"
#include "second_timer.h"
#include "tform1.h"

#include <QTest>
#include <QWidget>
#include <QTime>

namespace tolvex::testing {

bool armed(const QObject& form)
{
    return control<qt::SecondTimer>(form, "Timer1")->isEnabled() &&
           control<qt::SecondTimer>(form, "Timer2")->isEnabled();
}

qt::QtPlatform& desktopPlatform()
{
    static qt::QtPlatform platform;
    return platform;
}

void setAlarmToTheCurrentMinute(qt::TForm1& form)
{
    if (QTime::currentTime().second() >= 58)
        QTest::qWait(2500);
    const QTime now = QTime::currentTime();
    form.alarm().Edit_H.setText(std::to_string(now.hour()));
    form.alarm().Edit_M.setText(std::to_string(now.minute()));
}

bool showActive(QWidget& window)
{
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

} // namespace tolvex::testing
