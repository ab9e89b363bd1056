#pragma once

#include <QString>

namespace tolvex::qt {

// Starts an executable program with no arguments, in a session of its own, and returns at once.
// The program is started straight from this process, without a shell or an intermediate child,
// so that it runs within a millisecond or two of the call. What happens next is not reported.
void startProgram(const QString& path);

} // namespace tolvex::qt
