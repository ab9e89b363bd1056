#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QAbstractButton;
class QMessageBox;

namespace tolvex::testing {

// What a modal message box showed.
struct SeenBox {
    QString caption;
    QString text;
    QStringList buttons;
    bool hasIcon = false;
};

// Waits, without blocking, for a message box showing `withText` (any, if it is null), then runs
// `act` on it, as other events would run while it is open.
void whenBoxShows(const QString& withText, std::function<void(QMessageBox*)> act);

// The box's button with the given text ("&" marks ignored), or null.
QAbstractButton* buttonOf(QMessageBox* box, const QString& text);

// Waits, without blocking, for a message box (only one showing `withText`, if given),
// records it, runs `whileOpen` as other events would while it is open, then presses the button
// with the given text ("&" marks ignored).
void answerBox(const QString& button, SeenBox* seen = nullptr, const QString& withText = {},
               std::function<void()> whileOpen = {});

// Runs the application's event loop until something ends it, or five seconds have passed;
// returns the exit code (-1 on the time-out).
int runEventLoopUntilExit();

} // namespace tolvex::testing
