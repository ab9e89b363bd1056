#pragma once

namespace tolvex::qt {

// Qt's own texts (the buttons of its boxes, the file chooser, a field's context menu) in
// Russian, whatever the user's locale, to match the program's own. Called before any of them
// is made: the catalogue is read then rather than at start, where nothing shows Qt's texts.
void useRussianQtTexts();

} // namespace tolvex::qt
