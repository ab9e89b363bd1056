#pragma once

namespace tolvex::qt {

// Plays the desktop's default alert sound and returns at once.
void beep();

} // namespace tolvex::qt
