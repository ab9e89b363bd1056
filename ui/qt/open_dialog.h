#pragma once

#include <QString>

#include <optional>

class QFileDialog;
class QWidget;

namespace tolvex::qt {

// The file chooser: five filters with the first selected, starting in "c:\" where there is
// one and in the user's home folder elsewhere, accepting a name that does not exist yet.
QFileDialog* createOpenDialog(QWidget* parent);

// The full path of the file the user confirms, or nothing when the dialog is cancelled.
std::optional<QString> chooseFile(QFileDialog* dialog);

} // namespace tolvex::qt
