#include "form_look.h"
#include "tform1.h"
#include "tolvex_version.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvex"));
    QApplication::setApplicationVersion(QStringLiteral(TOLVEX_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.tolvex.Tolvex"));
    QApplication::setWindowIcon(tolvex::qt::applicationIcon());
    // Once armed the alarm has no window in sight; it ends when its window is closed.
    QApplication::setQuitOnLastWindowClosed(false);

    tolvex::qt::QtPlatform platform;
    tolvex::qt::TForm1 form(platform);
    form.show();
    return QApplication::exec();
}
