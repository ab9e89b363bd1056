#pragma once

#include "field.h"

class QLineEdit;

namespace tolvex::qt {

// A file dragged from a file manager onto `edit` sets `field` to the file's path, byte for byte.
// It is the one way to a file whose name is not UTF-8: Qt's file dialog does not list such a
// name, and no text typed can hold it, but a dragged file's address keeps its bytes.
void acceptFileDrops(QLineEdit* edit, TextField& field);

} // namespace tolvex::qt
