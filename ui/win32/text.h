#pragma once

#include <string>

namespace tolvex::win32 {

// The alarm keeps UTF-8; Windows speaks UTF-16.
std::wstring widen(const std::string& utf8);
std::string narrow(const std::wstring& utf16);

} // namespace tolvex::win32
