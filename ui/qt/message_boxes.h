#pragma once

#include <QString>

class QMessageBox;
class QWidget;

namespace tolvex::qt {

// The plain message dialog: captioned with the application title, the text, one "OK" button
// and no icon, modal and centred on the screen.
void showPlainMessage(const QString& text);

// The alarm's own message: caption "Alarm", the text (which may be empty), an "OK" button and
// the information icon. Returns once it is answered, or once the application is ending; it
// blocks no other window meanwhile, so the tray icon and an open question stay answerable.
void showAlarmMessage(QWidget* owner, const QString& text);

// "Отключить Звонок?" captioned "Alarm" with Yes and No and no icon. Opens and returns at once:
// a Yes must take effect even while the alarm's message waits for its own answer. The box emits
// `finished` with QMessageBox::Yes or QMessageBox::No and then deletes itself.
QMessageBox* askSwitchOff(QWidget* owner);

} // namespace tolvex::qt
