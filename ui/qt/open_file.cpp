#include "open_file.h"

#include <QDesktopServices>

#include <filesystem>
#include <fstream>
#include <string_view>

#include <sys/wait.h>
#include <unistd.h>

namespace tolvex::qt {
namespace {

std::string absolute(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    return error ? path : whole.string();
}

// Qt's process functions take a program's name as text, which loses a name that is not UTF-8,
// so the program is started here from its bytes. It runs in a grandchild, which init adopts:
// none of its ends is left for this program to collect.
void startDetached(const std::string& program)
{
    const pid_t child = ::fork();
    if (child == 0) {
        if (::fork() == 0) {
            ::setsid();
            ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::_exit(0);
    }
    if (child > 0)
        ::waitpid(child, nullptr, 0);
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
    const std::string_view read(start, static_cast<std::size_t>(file.gcount()));
    return read.starts_with("\177ELF") || read.starts_with("#!");
}

QUrl documentUrl(const std::string& path)
{
    return QUrl::fromEncoded("file://" + QByteArray::fromStdString(absolute(path)).toPercentEncoding("/"));
}

void openFile(const std::string& path)
{
    if (isProgram(path))
        startDetached(absolute(path));
    else
        QDesktopServices::openUrl(documentUrl(path));
}

} // namespace tolvex::qt
