#include "xembed_tray_clicks.h"

#include <QMouseEvent>
#include <QWidget>

namespace tolvex::qt {
namespace {

// The object name Qt gives the widget that stands for its icon in an XEmbed tray.
bool isXEmbedTrayIcon(QObject* object)
{
    return object->isWidgetType() && object->objectName() == QLatin1String("QSystemTrayIconSys");
}

} // namespace

bool XEmbedTrayClicks::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick && type != QEvent::MouseButtonRelease)
        return false;
    if (!isXEmbedTrayIcon(watched))
        return false;

    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (type == QEvent::MouseButtonRelease) {
        // The press grabs the pointer, so the release comes here even when it is off the icon.
        const bool onTheIcon = static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint());
        if (mouse->button() == pressed_ && onTheIcon)
            emit clicked();
        pressed_ = Qt::NoButton;
    } else {
        const bool clicks = mouse->button() == Qt::LeftButton || mouse->button() == Qt::RightButton;
        pressed_ = clicks ? mouse->button() : Qt::NoButton;
    }
    return true;
}

} // namespace tolvex::qt
