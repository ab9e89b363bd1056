#pragma once

#include <string>

namespace tolvex::qt {

// Starts an executable program with no arguments, in a session of its own, and returns at once.
// The program is started straight from this process, without a shell or an intermediate child,
// so that it runs within a millisecond or two of the call. The path is taken as the file
// system's bytes: Qt's process functions take text, which loses a name that is not UTF-8.
// What happens next is not reported.
void startProgram(const std::string& path);

} // namespace tolvex::qt
