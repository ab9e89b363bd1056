#include "panel_accessible.h"

#include "panel_button.h"

#include <QAccessibleWidget>

namespace tolvex::qt {
namespace {

class AccessiblePanel final : public QAccessibleWidget {
public:
    explicit AccessiblePanel(PanelButton* panel) : QAccessibleWidget(panel, QAccessible::Button) {}

    QString text(QAccessible::Text kind) const override
    {
        const QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return panel()->text();
        return text;
    }

    // A disabled panel, like a disabled button, offers nothing to press.
    QStringList actionNames() const override
    {
        if (!panel()->isEnabled())
            return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override
    {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // Queued, as Qt's own buttons press: arming may wait on a message box, and the screen
        // reader's call must not wait with it.
        if (panel()->isEnabled())
            QMetaObject::invokeMethod(panel(), &PanelButton::clicked, Qt::QueuedConnection);
    }

private:
    PanelButton* panel() const { return static_cast<PanelButton*>(widget()); }
};

} // namespace

QAccessibleInterface* accessiblePanel(const QString&, QObject* object)
{
    if (auto* panel = qobject_cast<PanelButton*>(object))
        return new AccessiblePanel(panel);
    return nullptr;
}

} // namespace tolvex::qt
