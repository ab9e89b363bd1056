#include "open_file.h"

#include "start_program.h"

#include <QDesktopServices>

#include <filesystem>
#include <fstream>
#include <string_view>

#include <unistd.h>

namespace tolvex::qt {
namespace {

std::string absolute(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    // On error the path comes back as it was given, so a relative name still reaches the caller.
    return error ? path : whole.string();
}

} // namespace

bool isProgram(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || ::access(path.c_str(), X_OK) != 0)
        return false;
    std::ifstream file(path, std::ios::binary);
    char start[4] = {};
    file.read(start, sizeof start);
    // gcount keeps a file shorter than four bytes from matching on the zeroed rest; a two-byte
    // file holding "#!" still counts.
    const std::string_view read(start, static_cast<std::size_t>(file.gcount()));
    return read.starts_with("\177ELF") || read.starts_with("#!");
}

QUrl documentUrl(const std::string& path)
{
    // Every byte except '/' and the unreserved ones is escaped, so a space becomes %20, and
    // fromEncoded takes the bytes as they stand.
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(absolute(path)).toPercentEncoding("/"));
}

void openFile(const std::string& path)
{
    if (isProgram(path))
        startProgram(absolute(path));
    else
        QDesktopServices::openUrl(documentUrl(path));
}

} // namespace tolvex::qt
