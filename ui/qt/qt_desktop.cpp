/*
 * Carries out QtDesktop's requests with Qt. Each method hands off to a helper of this layer or to
 * a member of form_, turning std::string text into QString on the way. The window, its tray icon
 * and both timers are reached through form_.
 */
#include "qt_desktop.h"

#include "beep.h"
#include "field_widgets.h"
#include "local_clock.h"
#include "message_boxes.h"
#include "open_file.h"
#include "second_timer.h"
#include "tform1.h"

#include <QFileInfo>
#include <QSystemTrayIcon>

namespace tolvex::qt {

LocalTime QtDesktop::now()
{
    return localNow();
}

bool QtDesktop::isFile(const std::string& path)
{
    return QFileInfo(toQString(path)).isFile();
}

void QtDesktop::beep()
{
    qt::beep();
}

void QtDesktop::openFile(const std::string& path)
{
    qt::openFile(toQString(path));
}

void QtDesktop::showMessage(const std::string& text)
{
    showPlainMessage(toQString(text));
}

void QtDesktop::showAlarmMessage(const std::string& text)
{
    // Owned by the form so the box stays over it; this returns only once the box is answered.
    qt::showAlarmMessage(&form_, toQString(text));
}

void QtDesktop::hideWindow()
{
    form_.hideWhileArmed();
}

void QtDesktop::activateTrayIcon()
{
    form_.RxTrayIcon1->show();
}

void QtDesktop::closeWindow()
{
    form_.close();
}

void QtDesktop::setTimerEnabled(Timer timer, bool enabled)
{
    // The ringer will beep: its sound is readied now rather than at the alarm moment.
    if (timer == Timer::Timer1 && enabled)
        prepareBeep();
    (timer == Timer::Timer1 ? form_.Timer1 : form_.Timer2)->setEnabled(enabled);
}

} // namespace tolvex::qt
