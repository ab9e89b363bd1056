#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace tolvex::win32 {

// The file chooser: five filters with the first selected, starting in "c:\", accepting a name
// that does not exist yet. The full path of the file the user confirms, or nothing.
std::optional<std::wstring> chooseFile(HWND owner);

} // namespace tolvex::win32
