/*
 * Lets tests answer modal message boxes, whose exec would otherwise block them. A repeating 10 ms
 * timer started beforehand runs inside the box's own event loop, finds a visible box among the
 * top-level widgets, and hands it to the caller's action. runEventLoopUntilExit gives a
 * whole-program run a five-second bound.
 */
#include "modal_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

namespace tolvex::testing {
namespace {

QString withoutMnemonic(QString text)
{
    return text.remove(QLatin1Char('&'));
}

QMessageBox* shownBox(const QString& withText)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(window);
        // A null text matches any visible box; otherwise the first box whose text matches exactly
        // is taken.
        if (box && box->isVisible() && (withText.isNull() || box->text() == withText))
            return box;
    }
    return nullptr;
}

} // namespace

void whenBoxShows(const QString& withText, std::function<void(QMessageBox*)> act)
{
    // Parented to the application, so it outlives the calling scope until it deletes itself.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        QMessageBox* box = shownBox(withText);
        if (!box)
            return;
        // Stopped before act runs, so that the box is handled once, even if act waits in a loop of
        // its own.
        poll->stop();
        poll->deleteLater();
        act(box);
    });
    poll->start(10);
}

QAbstractButton* buttonOf(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (withoutMnemonic(b->text()) == text)
            return b;
    return nullptr;
}

void answerBox(const QString& button, SeenBox* seen, const QString& withText, std::function<void()> whileOpen)
{
    whenBoxShows(withText, [=](QMessageBox* box) {
        if (seen) {
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->hasIcon = box->icon() != QMessageBox::NoIcon;
            for (QAbstractButton* b : box->buttons())
                seen->buttons << withoutMnemonic(b->text());
        }
        if (whileOpen)
            whileOpen();
        if (QAbstractButton* b = buttonOf(box, button))
            b->click();
        else
            box->close();
    });
}

int runEventLoopUntilExit()
{
    // A time-out stays a time-out even if the program then ends as usual (an alarm message
    // that the time-out's exit closes lets the firing go on to close the window).
    bool timedOut = false;
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [&timedOut] {
        timedOut = true;
        QCoreApplication::exit(-1);
    });
    timeout.start(5000);
    const int code = QCoreApplication::exec();
    // A time-out reports −1 even if the loop then ends with another code.
    return timedOut ? -1 : code;
}

} // namespace tolvex::testing
