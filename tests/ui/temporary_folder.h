#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <filesystem>
#include <string>

namespace tolvex::testing {

// A temporary folder whose path is the file system's bytes. It is removed whole, with the names
// that are not UTF-8, which Qt's own removal cannot see.
class TemporaryFolder {
public:
    TemporaryFolder() = default;
    ~TemporaryFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(path(), error);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string path() const { return QFile::encodeName(folder_.path()).toStdString(); }
    std::string path(const std::string& name) const { return path() + "/" + name; }

private:
    QTemporaryDir folder_;
};

} // namespace tolvex::testing
