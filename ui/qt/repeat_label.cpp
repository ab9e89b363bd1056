/*
 * Draws the repeat row's words itself, each in one of the three gaps the two fields leave across
 * the label, instead of letting the font's spaces place them.
 */
#include "repeat_label.h"

#include <QPainter>
#include <QStyle>

namespace tolvex::qt {

RepeatLabel::RepeatLabel(const QString& text, const QWidget* firstField, const QWidget* secondField, QWidget* parent)
    : QLabel(text, parent), firstField_(firstField), secondField_(secondField)
{
}

void RepeatLabel::paintEvent(QPaintEvent*)
{
    // Runs of spaces count as one break, so the text's first three words land in the three gaps;
    // any further words go undrawn.
    const QStringList words = text().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // The fields share the label's parent, so subtracting the label's x gives their place inside
    // it. For example, with the label at x 10 and a field at x 60 that is 30 wide, the field
    // covers 50 to 80 within the label.
    const int firstLeft = firstField_->x() - x();
    const int firstRight = firstLeft + firstField_->width();
    const int secondLeft = secondField_->x() - x();
    const int secondRight = secondLeft + secondField_->width();
    const QRect gaps[] = {QRect(0, 0, firstLeft, height()), QRect(firstRight, 0, secondLeft - firstRight, height()),
                          QRect(secondRight, 0, width() - secondRight, height())};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignHCenter};

    QPainter painter(this);
    for (qsizetype i = 0; i < words.size() && i < 3; ++i) {
        style()->drawItemText(&painter, gaps[i], alignments[i] | Qt::AlignVCenter, palette(), isEnabled(), words[i],
                              foregroundRole());
    }
}

} // namespace tolvex::qt
