#pragma once

#include <QFileDialog>
#include <QString>

#include <optional>

class QLineEdit;

namespace tolvex::qt {

// The file chooser: Qt's own file dialog with five filters and the first selected, starting in
// "c:\" where there is one and in the user's home folder elsewhere, accepting a name that does
// not exist yet. It picks one file: a name typed into it is that one name, quotes and all.
class OpenDialog final : public QFileDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(OpenDialog)

public:
    explicit OpenDialog(QWidget* parent);

    // The full path of the file the user confirms, or nothing when the dialog is cancelled.
    std::optional<QString> choose();

    void accept() override;

private:
    QLineEdit* nameEdit() const;
    void hideCompletionLists();

    QString chosen_;
};

} // namespace tolvex::qt
