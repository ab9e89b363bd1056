#pragma once

#include <QUrl>

#include <string>

namespace tolvex::qt {

// A program to run rather than a document to open: an ELF binary or a script that starts with
// "#!", with execute permission. A document on a FAT or NTFS drive carries the permission too.
// The path is the file system's bytes, whatever their encoding.
bool isProgram(const std::string& path);

// The address of a file for the desktop's default application, its name kept byte for byte.
QUrl documentUrl(const std::string& path);

// Starts a program directly, with no arguments and no shell; opens anything else with the
// desktop's default application. What happens next is not reported.
void openFile(const std::string& path);

} // namespace tolvex::qt
