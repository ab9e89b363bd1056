#pragma once

namespace tolvex::qt {

// True when a StatusNotifierItem host is on the session bus, so that a tray icon created now goes
// through D-Bus rather than XEmbed. Asked as Qt asks it (the watcher's property, read through
// its introspection), so both come to the same answer.
bool statusNotifierHostRegistered();

} // namespace tolvex::qt
