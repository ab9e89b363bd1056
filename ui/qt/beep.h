#pragma once

namespace tolvex::qt {

// Readies the alert sound before it is first needed: the connection to the sound system and the
// sound itself. Until then nothing of it is made, and after it a beep costs next to nothing.
void prepareBeep();

// Plays the desktop's default alert sound and returns at once.
void beep();

} // namespace tolvex::qt
