#pragma once

#include <QIcon>
#include <QList>
#include <QString>

namespace tolvex::qt {

// One square picture of an icon, for one mode: the name of a picture built into the program.
struct Picture {
    const char* name;
    QIcon::Mode mode = QIcon::Normal;
};

// An icon of pictures built into the program, each made a pixmap when first drawn. `themeName` is the name the icon is
// installed under, which a StatusNotifierItem tray passes on so that its host draws the
// installed icon at its own size.
QIcon pictureIcon(const QList<Picture>& pictures, const QString& themeName = {});

} // namespace tolvex::qt
