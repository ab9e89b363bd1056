#pragma once

#include <QObject>

namespace tolvex::qt {

// Clicks on Qt's XEmbed tray icon, as a user means them: the left or right button pressed on the
// icon and released there. Qt's own icon reports a click on the press, even one then dragged off
// the icon, so its presses never reach it. Install on the application: Qt creates the icon's
// widget itself, and again whenever the notification area comes back.
class XEmbedTrayClicks final : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

signals:
    void clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Qt::MouseButton pressed_ = Qt::NoButton;
};

} // namespace tolvex::qt
