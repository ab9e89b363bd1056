#include "qt_desktop.h"

#include "beep.h"
#include "field_widgets.h"
#include "local_clock.h"
#include "message_boxes.h"
#include "open_file.h"
#include "second_timer.h"
#include "tform1.h"

#include <filesystem>

namespace tolvex::qt {

LocalTime QtDesktop::now()
{
    return localNow();
}

// On the path's bytes: a file name need not be UTF-8.
bool QtDesktop::isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void QtDesktop::beep()
{
    qt::beep();
}

void QtDesktop::openFile(const std::string& path)
{
    qt::openFile(path);
}

void QtDesktop::showMessage(const std::string& text)
{
    showPlainMessage(toQString(text));
}

void QtDesktop::showAlarmMessage(const std::string& text)
{
    qt::showAlarmMessage(&form_, toQString(text));
}

void QtDesktop::hideWindow()
{
    form_.hideWhileArmed();
}

void QtDesktop::activateTrayIcon()
{
    form_.showTrayIcon();
}

void QtDesktop::closeWindow()
{
    form_.closeByProgram();
}

void QtDesktop::setTimerEnabled(Timer timer, bool enabled)
{
    (timer == Timer::Timer1 ? form_.Timer1 : form_.Timer2)->setEnabled(enabled);
}

} // namespace tolvex::qt
