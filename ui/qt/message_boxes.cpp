#include "message_boxes.h"

#include "russian_translations.h"
#include "texts.h"

#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>

namespace tolvex::qt {
namespace {

// Message boxes stay above the window, which is itself always on top, and show the user's
// text as it stands, never as markup.
void prepare(QMessageBox& box, const char* caption, QMessageBox::Icon icon, const QString& text)
{
    useRussianQtTexts();
    box.setWindowTitle(QString::fromUtf8(caption));
    box.setIcon(icon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
}

void showWithOk(QWidget* owner, const char* caption, QMessageBox::Icon icon, const QString& text)
{
    QMessageBox box(owner);
    prepare(box, caption, icon, text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.exec();
}

} // namespace

void showPlainMessage(const QString& text)
{
    showWithOk(nullptr, texts::applicationTitle, QMessageBox::NoIcon, text);
}

void showAlarmMessage(QWidget* owner, const QString& text)
{
    QMessageBox box(owner);
    prepare(box, texts::alarmCaption, QMessageBox::Information, text);
    box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    // Neither exec() nor a modal box: either would shut the tray icon and the question out.
    // Ending the application ends this loop too.
    box.setWindowModality(Qt::NonModal);
    QEventLoop answered;
    QObject::connect(&box, &QDialog::finished, &answered, &QEventLoop::quit);
    box.show();
    answered.exec();
}

QMessageBox* askSwitchOff(QWidget* owner)
{
    auto* box = new QMessageBox(owner);
    prepare(*box, texts::alarmCaption, QMessageBox::NoIcon, QString::fromUtf8(texts::switchOffQuestion));
    box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box->setWindowModality(Qt::NonModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
    return box;
}

} // namespace tolvex::qt
