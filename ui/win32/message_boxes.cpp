/*
 * Thin wrappers over MessageBoxW that widen the UTF-8 texts and captions and block until the user
 * answers; only askSwitchOff reports which button was pressed.
 */
#include "message_boxes.h"

#include "text.h"
#include "texts.h"

namespace tolvex::win32 {

void showPlainMessage(HWND owner, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), widen(texts::applicationTitle).c_str(), MB_OK);
}

void showAlarmMessage(HWND owner, const std::wstring& text)
{
    MessageBoxW(owner, text.c_str(), widen(texts::alarmCaption).c_str(), MB_OK | MB_ICONINFORMATION);
}

bool askSwitchOff(HWND owner)
{
    return MessageBoxW(owner, widen(texts::switchOffQuestion).c_str(), widen(texts::alarmCaption).c_str(), MB_YESNO) ==
           IDYES;
}

} // namespace tolvex::win32
