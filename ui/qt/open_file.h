#pragma once

#include <QString>

namespace tolvex::qt {

// Starts an executable program directly, with no arguments and no shell; opens anything else
// with its default application. What happens next is not reported.
void openFile(const QString& path);

} // namespace tolvex::qt
