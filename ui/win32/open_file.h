#pragma once

#include <windows.h>

#include <string>

namespace tolvex::win32 {

// Opens a document with its default program, or starts a program, as Explorer would. What
// happens next is not reported.
void openFile(HWND owner, const std::wstring& path);

} // namespace tolvex::win32
