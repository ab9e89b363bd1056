#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace tolvex::qt {

// One square PNG picture of an icon, drawn for one size and mode.
struct Picture {
    QString path;
    int size;
    QIcon::Mode mode = QIcon::Normal;
};

// An icon of PNG pictures, each read when first drawn. `themeName` is the name the icon is
// installed under, which a StatusNotifierItem tray passes on so that its host draws the
// installed icon at its own size.
QIcon pictureIcon(const QList<Picture>& pictures, const QString& themeName = {});

} // namespace tolvex::qt
