#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace tolvex::testing {

// What a modal message box showed.
struct SeenBox {
    QString caption;
    QString text;
    QStringList buttons;
    bool hasIcon = false;
};

// Waits, without blocking, for a modal message box (only one showing `withText`, if given),
// records it, runs `whileOpen` as other events would while it is open, then presses the button
// with the given text ("&" marks ignored).
void answerBox(const QString& button, SeenBox* seen = nullptr, const QString& withText = {},
               std::function<void()> whileOpen = {});

// Runs the application's event loop until something ends it, or five seconds have passed;
// returns the exit code (-1 on the time-out).
int runEventLoopUntilExit();

} // namespace tolvex::testing
