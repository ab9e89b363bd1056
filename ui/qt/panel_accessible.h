#pragma once

#include <QString>

class QAccessibleInterface;
class QObject;

namespace tolvex::qt {

// The accessibility factory for `PanelButton`: a screen reader hears a panel as the push button
// it is, named by its caption, and its press action does what a click does.
QAccessibleInterface* accessiblePanel(const QString& key, QObject* object);

} // namespace tolvex::qt
