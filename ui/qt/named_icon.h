#pragma once

#include <QIcon>
#include <QString>

namespace tolvex::qt {

// `pictures` under the icon theme name `themeName`: a StatusNotifierItem tray passes the name on,
// so a host draws the installed icon at its own size, and the pictures themselves as well.
QIcon namedIcon(const QString& themeName, const QIcon& pictures);

} // namespace tolvex::qt
