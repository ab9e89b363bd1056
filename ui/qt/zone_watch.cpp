/*
 * Watches /etc for the localtime link being created, renamed over or deleted, and the file the
 * link names for writes or attribute changes. Both kinds of event arrive on one inotify
 * descriptor, and any that touches the zone emits changed.
 */
#include "zone_watch.h"

#include <QSocketNotifier>

#include <sys/inotify.h>
#include <unistd.h>

#include <array>
#include <cstring>

namespace tolvex::qt {
namespace {

constexpr const char* zoneFolder = "/etc";
constexpr const char* zoneName = "localtime";
constexpr const char* zonePath = "/etc/localtime";

} // namespace

ZoneWatch::ZoneWatch(QObject* parent)
    : QObject(parent), fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)),
      notifier_(new QSocketNotifier(fd_, QSocketNotifier::Read, this))
{
    // The link is replaced by a rename, or removed and made anew.
    inotify_add_watch(fd_, zoneFolder, IN_CREATE | IN_MOVED_TO | IN_DELETE | IN_ONLYDIR);
    watchZoneFile();
    connect(notifier_, &QSocketNotifier::activated, this, &ZoneWatch::onReadable);
}

ZoneWatch::~ZoneWatch()
{
    delete notifier_;
    close(fd_);
}

// Through the link: the zone file it names now.
void ZoneWatch::watchZoneFile()
{
    if (zoneFileWatch_ >= 0)
        inotify_rm_watch(fd_, zoneFileWatch_);
    // inotify follows the link, so this watches the file it names now. If that file is missing,
    // the result is -1, and only events in the folder count.
    zoneFileWatch_ = inotify_add_watch(fd_, zonePath, IN_CLOSE_WRITE | IN_MODIFY | IN_ATTRIB);
}

void ZoneWatch::onReadable()
{
    alignas(inotify_event) std::array<char, 4096> buffer;
    bool zoneChanged = false;
    ssize_t length;
    // The descriptor is nonblocking, so reading until read stops returning data drains every
    // queued event.
    while ((length = read(fd_, buffer.data(), buffer.size())) > 0) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer.data() + at, sizeof event);
            const char* name = buffer.data() + at + sizeof event;
            zoneChanged =
                zoneChanged || event.wd == zoneFileWatch_ || (event.len > 0 && std::strcmp(name, zoneName) == 0);
            // Each event's name follows its header, and len counts that name's padding, so this
            // lands on the next header.
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (!zoneChanged)
        return;
    // The link may now name another file, so the file watch is moved before telling listeners.
    watchZoneFile();
    emit changed();
}

} // namespace tolvex::qt
