/*
 * Answers the alarm's desktop requests: the clock, the file test and the beep go to Windows,
 * opened files and message boxes go to helpers with the form's window as owner, and window, tray
 * and timer requests are handed to the form itself.
 */
#include "win32_desktop.h"

#include "local_clock.h"
#include "message_boxes.h"
#include "open_file.h"
#include "text.h"
#include "tform1.h"

namespace tolvex::win32 {

LocalTime Win32Desktop::now()
{
    return localNow();
}

bool Win32Desktop::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(widen(path).c_str());
    // False for a missing path and for a directory, so only a file passes.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Win32Desktop::beep()
{
    MessageBeep(0);
}

void Win32Desktop::openFile(const std::string& path)
{
    win32::openFile(form_.handle(), widen(path));
}

void Win32Desktop::showMessage(const std::string& text)
{
    showPlainMessage(form_.handle(), widen(text));
}

void Win32Desktop::showAlarmMessage(const std::string& text)
{
    win32::showAlarmMessage(form_.handle(), widen(text));
}

void Win32Desktop::hideWindow()
{
    form_.hideWhileArmed();
}

void Win32Desktop::activateTrayIcon()
{
    form_.activateTrayIcon();
}

void Win32Desktop::closeWindow()
{
    form_.close();
}

void Win32Desktop::setTimerEnabled(Timer timer, bool enabled)
{
    form_.setTimerEnabled(timer, enabled);
}

} // namespace tolvex::win32
