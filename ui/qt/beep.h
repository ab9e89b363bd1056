#pragma once

namespace tolvex::qt {

// Plays the desktop's default alert sound and returns at once. The first call readies the
// sound on a thread of its own, so even it does not wait for the sound system.
void beep();

} // namespace tolvex::qt
