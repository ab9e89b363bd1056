/*
 * Tests how `isProgram` tells programs from documents, how `openFile` passes a path to what it
 * opens, and how `documentUrl` encodes a path. `write` lays down files with chosen bytes and owner
 * permissions in a `TemporaryFolder`. For `openFile`, a shell script writes the argument it gets
 * into a marker file, and `filled` polls that file. For the document case, private XDG data and
 * config homes make that script the default application for plain text.
 */
#include "open_file.h"
#include "temporary_folder.h"
#include "test_main.h"

#include <filesystem>
#include <fstream>

using tolvex::qt::documentUrl;
using tolvex::qt::isProgram;
using tolvex::qt::openFile;
using tolvex::testing::TemporaryFolder;

namespace {

// Creates or truncates the file and gives it owner read and write, plus owner execute only when
// asked, clearing every group and other bit.
std::string write(const TemporaryFolder& folder, const std::string& name, const std::string& content, bool executable)
{
    const std::string path = folder.path(name);
    // The temporary stream closes at the end of this statement, so the bytes are on disk before
    // the permissions change and the path is returned.
    std::ofstream(path, std::ios::binary) << content;
    using std::filesystem::perms;
    std::filesystem::permissions(path, perms::owner_read | perms::owner_write |
                                           (executable ? perms::owner_exec : perms::none));
    return path;
}

std::string readAll(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    // A file that cannot be opened reads as empty, so `filled` treats a marker not yet created
    // like an empty one.
    return {std::istreambuf_iterator<char>(file), {}};
}

// Waits up to five seconds for a file to hold something.
bool filled(const std::string& path)
{
    // 100 tries of 50 ms make the five seconds; `qWait` keeps the event loop running meanwhile.
    for (int i = 0; i < 100 && readAll(path).empty(); ++i)
        QTest::qWait(50);
    return !readAll(path).empty();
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
        // The explicit length of 8 keeps the zero byte, which would otherwise end the literal.
        const QByteArray elf("\177ELF\2\1\1\0", 8);
        QTest::newRow("ELF, +x") << QByteArray("wake") << elf << true << true;
        QTest::newRow("#! script, +x") << QByteArray("wake.sh") << QByteArray("#!/bin/sh\necho\n") << true << true;
        // The execute bit alone does not make a program: this row and the next expect false
        // despite it.
        QTest::newRow("text, +x, as from a FAT drive")
            << QByteArray("note.txt") << QByteArray("Проснись\n") << true << false;
        QTest::newRow("Word document, +x")
            << QByteArray("plan.doc") << QByteArray("\320\317\021\340", 4) << true << false;
        QTest::newRow("ELF without x") << QByteArray("wake") << elf << false << false;
        QTest::newRow("#! script without x") << QByteArray("wake.sh") << QByteArray("#!/bin/sh\n") << false << false;
        QTest::newRow("empty, +x") << QByteArray("empty") << QByteArray() << true << false;
        // A lone "#" is shorter than the two-character "#!" that the script rows start with.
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
        TemporaryFolder folder;
        // `toStdString` copies the whole size of the byte array, so the ELF row's zero byte and
        // the row with a byte that is not UTF-8 reach the file unchanged.
        QCOMPARE(isProgram(write(folder, name.toStdString(), content.toStdString(), executable)), program);
    }

    void aFolderOrAMissingFileIsNoProgram()
    {
        TemporaryFolder folder;
        const std::string path = folder.path();
        // Gives the folder an execute bit too, so only its being a folder can make `isProgram`
        // refuse it.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
        QVERIFY(!isProgram(path));
        QVERIFY(!isProgram(path + "/missing"));
    }

    // A name that is not UTF-8 reaches the program, or the document's application, byte for byte.
    void aNameNotUtf8IsOpenedByItsBytes_data()
    {
        QTest::addColumn<bool>("program");
        QTest::newRow("program") << true;
        QTest::newRow("document") << false;
    }

    void aNameNotUtf8IsOpenedByItsBytes()
    {
        QFETCH(bool, program);
        TemporaryFolder folder;
        const std::string marker = folder.path("opened");
        // The script writes its first argument, or its own path when run with none; `printf %s`
        // adds no newline, so the marker can equal the path exactly.
        const std::string report = "#!/bin/sh\nprintf %s \"${1:-$0}\" > '" + marker + "'\n";
        std::string opened;
        if (program) {
            opened = write(folder, "wake\xff.sh", report, true);
        } else {
            if (QGuiApplication::platformName() == QStringLiteral("offscreen"))
                QSKIP("Qt opens documents only on a desktop; e2e.open_file runs this on X");
            // The desktop's default application for text: a handler that reports what it got.
            const std::string handler = write(folder, "handler", report, true);
            const std::string data = folder.path("data");
            // Desktop entries are looked up under "applications" in `XDG_DATA_HOME`.
            std::filesystem::create_directories(data + "/applications");
            write(folder, "data/applications/tolvex-test-handler.desktop",
                  "[Desktop Entry]\nType=Application\nName=Handler\nExec=" + handler + " %f\nMimeType=text/plain;\n",
                  false);
            // This file sits in `XDG_CONFIG_HOME` and names the handler as the default for
            // text/plain.
            write(folder, "mimeapps.list", "[Default Applications]\ntext/plain=tolvex-test-handler.desktop\n", false);
            qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
            qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(folder.path()));
            // The file is left without the execute bit, so it is opened as a document rather than
            // run.
            opened = write(folder, "\xc1\xe4\xe8.txt", "Проснись\n", false); // a cp1251 name
        }
        openFile(opened);
        QVERIFY(filled(marker));
        QCOMPARE(readAll(marker), opened);
    }

    // The default application gets the file's address with its name byte for byte.
    void aDocumentsAddressKeepsItsNameBytes()
    {
        // Each byte outside ASCII is percent-encoded as it stands, and the space becomes %20.
        QCOMPARE(documentUrl("/tmp/a b/\xff\xfe.txt").toEncoded(), QByteArray("file:///tmp/a%20b/%FF%FE.txt"));
        // A UTF-8 path comes back unchanged through `toLocalFile`.
        QCOMPARE(documentUrl("/tmp/Будильник.txt").toLocalFile(), QStringLiteral("/tmp/Будильник.txt"));
    }
};

TOLVEX_WIDGET_TEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
