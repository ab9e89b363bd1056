#pragma once

#include <QLabel>

namespace tolvex::qt {

// The label of the repeat row, "через ... мин. ... раз", whose two runs of spaces make room for
// the interval and count fields that lie over it. Its words are drawn in the gaps the fields
// leave, so that the row reads right whatever the font's spaces measure.
class RepeatLabel final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(RepeatLabel)

public:
    RepeatLabel(const QString& text, const QWidget* firstField, const QWidget* secondField, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QWidget* firstField_;
    const QWidget* secondField_;
};

} // namespace tolvex::qt
