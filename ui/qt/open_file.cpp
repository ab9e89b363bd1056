#include "open_file.h"

#include "start_program.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace tolvex::qt {

void openFile(const QString& path)
{
    const QFileInfo file(path);
    if (file.isFile() && file.isExecutable()) {
        startProgram(file.absoluteFilePath());
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file.absoluteFilePath()));
}

} // namespace tolvex::qt
