#pragma once

namespace tolvex::qt {

// Qt's own texts (dialog buttons, the file chooser, context menus) in Russian, whatever the
// user's locale, to match the program's own.
void installRussianTranslations();

} // namespace tolvex::qt
