#include "field_widgets.h"

#include "russian_translations.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QValidator>

namespace tolvex::qt {
namespace {

// QLineEdit::setMaxLength would also cut a text the program sets, so the limit is kept by a
// validator, which only undoes what the user inserts. An insertion that would pass the limit
// keeps just the characters that fit, as a limited edit control does with a paste.
class LengthLimit final : public QValidator {
public:
    LengthLimit(const TextField& field, QObject* parent) : QValidator(parent), field_(field) {}

    State validate(QString& input, int& cursor) const override
    {
        const auto before = toQString(field_.text()).size();
        const auto allowed = std::max<qsizetype>(static_cast<qsizetype>(field_.maxLength()), before);
        const auto excess = input.size() - allowed;
        if (excess > 0) {
            // The inserted characters end at the cursor; drop the ones that do not fit.
            const auto dropFrom = std::max<qsizetype>(cursor - excess, 0);
            input.remove(dropFrom, excess);
            cursor = static_cast<int>(dropFrom);
        }
        return Acceptable;
    }

private:
    const TextField& field_;
};

} // namespace

QString toQString(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string toStdString(const QString& text)
{
    return text.toStdString();
}

void bindEnabled(QWidget* widget, EnabledState& enabled)
{
    widget->setEnabled(enabled.value());
    enabled.watch([widget, &enabled] { widget->setEnabled(enabled.value()); });
}

FieldEdit::FieldEdit(TextField& field, QWidget* parent) : QLineEdit(toQString(field.text()), parent), field_(field)
{
    setValidator(new LengthLimit(field_, this));
    bindEnabled(this, field_.enabled);
    field_.watch([this] {
        const auto text = toQString(field_.text());
        if (this->text() != text)
            setText(text);
    });
    field_.watchSelectAll([this] { selectAll(); });
    // The text is read afresh: a rule may already have changed it within this same signal.
    connect(this, &QLineEdit::textEdited, this, [this] { field_.setText(toStdString(text())); });
}

// Qt's menu of Undo, Copy and Paste, in Russian.
void FieldEdit::contextMenuEvent(QContextMenuEvent* event)
{
    useRussianQtTexts();
    QLineEdit::contextMenuEvent(event);
}

// Qt's line edit selects all when entered by Tab, but not when it takes the first focus of a
// window as it opens, which comes from no key at all. Later activations restore the focus
// where it was, with the selection as it was.
void FieldEdit::focusInEvent(QFocusEvent* event)
{
    const bool firstFocusOfTheWindow = event->reason() == Qt::ActiveWindowFocusReason && !focusedBefore_;
    focusedBefore_ = true;
    QLineEdit::focusInEvent(event);
    if (firstFocusOfTheWindow)
        selectAll();
}

FieldCheckBox::FieldCheckBox(const QString& text, CheckField& field, QWidget* parent) : QCheckBox(text, parent)
{
    setChecked(field.value());
    field.watch([this, &field] { setChecked(field.value()); });
    connect(this, &QCheckBox::toggled, this, [&field](bool checked) { field.set(checked); });
}

} // namespace tolvex::qt
