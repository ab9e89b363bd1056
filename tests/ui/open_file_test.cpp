#include "open_file.h"

#include <QTemporaryDir>
#include <QTest>

#include <filesystem>
#include <fstream>

using tolvex::qt::documentUrl;
using tolvex::qt::isProgram;

namespace {

std::string write(const QTemporaryDir& folder, const std::string& name, const std::string& content, bool executable)
{
    const std::string path = QFile::encodeName(folder.path()).toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << content;
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write |
                                           (executable ? perms::owner_exec : perms::none));
    return path;
}

} // namespace

// Which chosen files are run and which are opened with the desktop's default application.
class OpenFileTest : public QObject {
    Q_OBJECT

private slots:
    void onlyAnExecutableProgramIsRun_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("program");
        const QByteArray elf("\177ELF\2\1\1\0", 8);
        QTest::newRow("ELF, +x") << QByteArray("wake") << elf << true << true;
        QTest::newRow("#! script, +x") << QByteArray("wake.sh") << QByteArray("#!/bin/sh\necho\n") << true << true;
        QTest::newRow("text, +x, as from a FAT drive")
            << QByteArray("note.txt") << QByteArray("Проснись\n") << true << false;
        QTest::newRow("Word document, +x")
            << QByteArray("plan.doc") << QByteArray("\320\317\021\340", 4) << true << false;
        QTest::newRow("ELF without x") << QByteArray("wake") << elf << false << false;
        QTest::newRow("#! script without x") << QByteArray("wake.sh") << QByteArray("#!/bin/sh\n") << false << false;
        QTest::newRow("empty, +x") << QByteArray("empty") << QByteArray() << true << false;
        QTest::newRow("one byte, +x") << QByteArray("one") << QByteArray("#") << true << false;
        QTest::newRow("#! script with a name not UTF-8, +x")
            << QByteArray("wake\xff.sh") << QByteArray("#!/bin/sh\n") << true << true;
    }

    void onlyAnExecutableProgramIsRun()
    {
        QFETCH(QByteArray, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, executable);
        QFETCH(bool, program);
        QTemporaryDir folder;
        QCOMPARE(isProgram(write(folder, name.toStdString(), content.toStdString(), executable)), program);
    }

    void aFolderOrAMissingFileIsNoProgram()
    {
        QTemporaryDir folder;
        const std::string path = QFile::encodeName(folder.path()).toStdString();
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        QVERIFY(!isProgram(path));
        QVERIFY(!isProgram(path + "/missing"));
    }

    // The default application gets the file's address with its name byte for byte.
    void aDocumentsAddressKeepsItsNameBytes()
    {
        QCOMPARE(documentUrl("/tmp/a b/\xff\xfe.txt").toEncoded(), QByteArray("file:///tmp/a%20b/%FF%FE.txt"));
        QCOMPARE(documentUrl("/tmp/Будильник.txt").toLocalFile(), QStringLiteral("/tmp/Будильник.txt"));
    }
};

QTEST_APPLESS_MAIN(OpenFileTest)
#include "open_file_test.moc"
