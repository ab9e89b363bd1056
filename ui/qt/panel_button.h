#pragma once

#include <QLabel>

namespace tolvex::qt {

// A panel with a centred caption and a raised bevel that serves as a button. It reports every
// press and release so that the window can lower and raise its bevel, and a click: the left
// button pressed and released over it. It never takes the keyboard focus.
class PanelButton final : public QLabel {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PanelButton)

public:
    PanelButton(const QString& caption, QWidget* parent);

    enum class Bevel { Raised, Lowered };
    void setBevelOuter(Bevel bevel);
    Bevel bevelOuter() const;

signals:
    void mouseDown(PanelButton* sender);
    void mouseUp(PanelButton* sender);
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
};

} // namespace tolvex::qt
