/*
 * Makes a QLabel behave as a raised-panel button. The bevel lives only in the frame's shadow,
 * which setBevelOuter writes and bevelOuter reads back. The mouse handlers turn presses and
 * releases into signals.
 */
#include "panel_button.h"

#include "panel_accessible.h"

#include <QAccessible>
#include <QMouseEvent>

namespace tolvex::qt {

PanelButton::PanelButton(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    // A function-local static, so the factory is installed once per process however many panels
    // are made.
    static const bool accessible = (QAccessible::installFactory(accessiblePanel), true);
    Q_UNUSED(accessible);
    setAlignment(Qt::AlignCenter);
    setFocusPolicy(Qt::NoFocus);
    setLineWidth(1);
    // Through setBevelOuter, so that the frame style includes Panel.
    setBevelOuter(Bevel::Raised);
}

void PanelButton::setBevelOuter(Bevel bevel)
{
    setFrameStyle(QFrame::Panel | (bevel == Bevel::Raised ? QFrame::Raised : QFrame::Sunken));
}

PanelButton::Bevel PanelButton::bevelOuter() const
{
    return frameShadow() == QFrame::Sunken ? Bevel::Lowered : Bevel::Raised;
}

void PanelButton::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseDown(this);
}

void PanelButton::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    emit mouseUp(this);
    // A release dragged off the panel, say to x = -3, or any right-button release emits mouseUp
    // but no click.
    const bool leftReleasedOverPanel =
        event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    if (leftReleasedOverPanel)
        emit clicked();
}

} // namespace tolvex::qt
