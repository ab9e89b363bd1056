#pragma once

#include <QObject>
#include <QTimer>

namespace tolvex::qt {

// A one-second timer whose ticks fall just after each whole second of the wall clock. It is
// re-armed from the wall clock at every tick, so a clock step, a correction or a resume from
// suspend never leaves it out of phase; between ticks it costs nothing.
class SecondTimer final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SecondTimer)

public:
    explicit SecondTimer(QObject* parent);

    // Enabling starts the period afresh; disabling stops further ticks.
    void setEnabled(bool enabled);
    bool isEnabled() const { return timer_.isActive(); }

signals:
    void timeout();

private:
    void arm();

    QTimer timer_;
};

} // namespace tolvex::qt
