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

} // namespace

void answerBox(const QString& button, SeenBox* seen, const QString& withText, std::function<void()> whileOpen)
{
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || (!withText.isNull() && box->text() != withText))
            return;
        poll->stop();
        poll->deleteLater();
        if (seen) {
            seen->caption = box->windowTitle();
            seen->text = box->text();
            seen->hasIcon = box->icon() != QMessageBox::NoIcon;
            for (QAbstractButton* b : box->buttons())
                seen->buttons << withoutMnemonic(b->text());
        }
        if (whileOpen)
            whileOpen();
        for (QAbstractButton* b : box->buttons()) {
            if (withoutMnemonic(b->text()) == button) {
                b->click();
                return;
            }
        }
        box->close();
    });
    poll->start(10);
}

int runEventLoopUntilExit()
{
    QTimer timeout;
    timeout.setSingleShot(true);
    QObject::connect(&timeout, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
    timeout.start(5000);
    return QCoreApplication::exec();
}

} // namespace tolvex::testing
