#pragma once

#include "field.h"

#include <QCheckBox>
#include <QLineEdit>

namespace tolvex::qt {

// An edit field bound both ways to a text field of the alarm. Typing and pasting are limited
// to the field's maximum length; a text the alarm assigns is shown whole, however long. Entered
// from the keyboard, it selects its whole text, so that typing replaces it; a click places the
// cursor where it falls.
class FieldEdit final : public QLineEdit {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldEdit)

public:
    FieldEdit(TextField& field, QWidget* parent);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    TextField& field_;
    bool focusedBefore_ = false;
};

// A check box bound both ways to a check mark of the alarm.
class FieldCheckBox final : public QCheckBox {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(FieldCheckBox)

public:
    FieldCheckBox(const QString& text, CheckField& field, QWidget* parent);
};

// Keeps a widget's enabled state in step with the alarm's.
void bindEnabled(QWidget* widget, EnabledState& enabled);

QString toQString(const std::string& text);
std::string toStdString(const QString& text);

} // namespace tolvex::qt
