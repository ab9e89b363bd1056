#include "qt_platform.h"

#include "beep.h"
#include "field_widgets.h"
#include "local_clock.h"
#include "message_boxes.h"
#include "open_file.h"

#include <QMessageBox>

#include <filesystem>

namespace tolvex::qt {

LocalTime QtPlatform::now()
{
    return localNow();
}

std::optional<SystemTime> QtPlatform::wakeInstantFor(LocalTime tick)
{
    return wakeInstant(tick, systemNow(), utcOffsetAt);
}

// On the path's bytes: a file name need not be UTF-8.
bool QtPlatform::isFile(const std::string& path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

void QtPlatform::beep()
{
    qt::beep();
}

void QtPlatform::openFile(const std::string& path)
{
    qt::openFile(path);
}

void QtPlatform::showMessage(const std::string& text)
{
    showPlainMessage(toQString(text));
}

void QtPlatform::showAlarmMessage(const std::string& text)
{
    qt::showAlarmMessage(owner_, toQString(text));
}

// The question stays open beside the alarm's message rather than waiting inside it, so that a
// Yes takes effect at once.
void QtPlatform::askSwitchOff(std::function<void(bool)> answered)
{
    QMessageBox* question = qt::askSwitchOff(owner_);
    QObject::connect(question, &QMessageBox::finished, question,
                     [answered = std::move(answered)](int answer) { answered(answer == QMessageBox::Yes); });
}

} // namespace tolvex::qt
