#pragma once

#include <windows.h>

#include <string>

namespace tolvex::win32 {

// The plain message dialog: captioned with the application title, the text and one "OK" button.
void showPlainMessage(HWND owner, const std::wstring& text);

// The alarm's own message: caption "Alarm", the text (which may be empty), an "OK" button and
// the information icon. Modal; timers go on ticking while it is open.
void showAlarmMessage(HWND owner, const std::wstring& text);

// "Отключить Звонок?" captioned "Alarm" with Yes and No and no icon; true for Yes.
bool askSwitchOff(HWND owner);

} // namespace tolvex::win32
