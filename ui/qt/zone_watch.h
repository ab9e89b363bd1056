#pragma once

#include <QObject>

class QSocketNotifier;

namespace tolvex::qt {

// Tells when the system's time zone changes: the local time of day then moves although the
// clock is not set. It watches /etc/localtime, both the link being replaced and the zone file it
// names being rewritten (through inotify, so it costs nothing while nothing changes).
class ZoneWatch final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ZoneWatch)

public:
    explicit ZoneWatch(QObject* parent);
    ~ZoneWatch() override;

signals:
    void changed();

private:
    void watchZoneFile();
    void onReadable();

    int fd_;
    int zoneFileWatch_ = -1;
    QSocketNotifier* notifier_;
};

} // namespace tolvex::qt
