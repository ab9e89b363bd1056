#pragma once

#include <QString>

class QWidget;

namespace tolvex::qt {

// The plain message dialog: captioned with the application title, the text, one "OK" button
// and no icon, modal and centred on the screen.
void showPlainMessage(const QString& text);

// The alarm's own message: caption "Alarm", the text (which may be empty), an "OK" button and
// the information icon. Modal; timers go on ticking while it is open.
void showAlarmMessage(QWidget* owner, const QString& text);

// "Отключить Звонок?" captioned "Alarm" with Yes and No and no icon; true for Yes.
bool askSwitchOff(QWidget* owner);

} // namespace tolvex::qt
