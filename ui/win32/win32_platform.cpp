/*
 * Serves the alarm's platform requests with Windows calls and helpers; message boxes and opened
 * files are owned by owner_, which stays null, so they are unowned, until setOwner is called.
 */
#include "win32_platform.h"

#include "local_clock.h"
#include "message_boxes.h"
#include "open_file.h"
#include "text.h"

namespace tolvex::win32 {

LocalTime Win32Platform::now()
{
    return localNow();
}

bool Win32Platform::isFile(const std::string& path)
{
    const DWORD attributes = GetFileAttributesW(widen(path).c_str());
    // A missing path and a directory both give false.
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void Win32Platform::beep()
{
    MessageBeep(0);
}

void Win32Platform::openFile(const std::string& path)
{
    win32::openFile(owner_, widen(path));
}

void Win32Platform::showMessage(const std::string& text)
{
    showPlainMessage(owner_, widen(text));
}

void Win32Platform::showAlarmMessage(const std::string& text)
{
    win32::showAlarmMessage(owner_, widen(text));
}

// Windows' box waits for its answer.
void Win32Platform::askSwitchOff(std::function<void(bool)> answered)
{
    answered(win32::askSwitchOff(owner_));
}

} // namespace tolvex::win32
