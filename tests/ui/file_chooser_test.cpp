/*
 * Drives the file dialog that the SBut button opens. chooseAFile blocks inside the modal dialog,
 * so whenDialogOpens polls every 10 ms for the active modal QFileDialog and runs a test's action
 * on it once it is visible. The tests check the dialog's Russian texts, starting folder, mode and
 * filters, and that the web filter lists both .htm and .html. A confirmed path, however long or
 * quoted, must land whole in Edit_File and the model, and cancelling must keep the old text. init
 * shows the form and checks CBox_File so that SBut is enabled.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "test_main.h"
#include "tform1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <functional>
#include <memory>

using tolvex::qt::FieldCheckBox;
using tolvex::qt::FieldEdit;
using tolvex::qt::TForm1;
using tolvex::testing::control;

namespace {

// Acts on the file dialog as soon as it is open.
void whenDialogOpens(std::function<void(QFileDialog*)> act)
{
    // Parented to the application, the timer outlives the caller's frame until it deletes itself.
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // Until a visible dialog is the active modal widget, each timeout just waits for the next.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopping before the action runs makes it run exactly once, even if the action itself
        // spins the event loop.
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start(10);
}

} // namespace

class FileChooserTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // As a click on the folder button does; the dialog is modal, so this returns once it is closed.
    void chooseAFile() { QTest::mouseClick(control<QToolButton>(*form, "SBut"), Qt::LeftButton); }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTest::mouseClick(control<FieldCheckBox>(*form, "CBox_File"), Qt::LeftButton);
        QVERIFY(control<QToolButton>(*form, "SBut")->isEnabled());
    }

    void cleanup() { form.reset(); }

    // Qt's own dialog, read from its Russian catalogue when first opened.
    void speaksRussian()
    {
        QString title;
        QStringList buttons;
        whenDialogOpens([&](QFileDialog* open) {
            title = open->windowTitle();
            for (const QPushButton* button : open->findChildren<QPushButton*>())
                buttons << button->text().remove(QLatin1Char('&'));
            open->reject();
        });
        chooseAFile();
        QCOMPARE(title, QStringLiteral("Открыть"));
        QVERIFY2(buttons.contains(QStringLiteral("Отмена")), qPrintable(buttons.join(QLatin1Char('|'))));
    }

    void startsInTheHomeFolderWithTheFiltersAndTheFirstSelected()
    {
        QStringList shown;
        QDir folder;
        QFileDialog::FileMode mode{};
        whenDialogOpens([&](QFileDialog* open) {
            folder = open->directory();
            mode = open->fileMode();
            // The filter combo is found by the object name of Qt's own dialog. If it is absent, no
            // filters are listed and -1 is recorded as the index.
            auto* types = open->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
            for (int i = 0; types && i < types->count(); ++i)
                shown << types->itemText(i);
            // The last entry is the selected index, so 0 means the first filter, the executables,
            // is chosen.
            shown << QString::number(types ? types->currentIndex() : -1);
            open->reject();
        });
        chooseAFile();
        QCOMPARE(folder, QDir::home());
        QCOMPARE(mode, QFileDialog::AnyFile);
        QCOMPARE(shown, (QStringList{"Исполняемые файлы (*.exe;*.com)", "Файлы Microsoft Office (*.doc;*.xls;*.ppt)",
                                     "Web-страницы (*.htm, *.html)", "Текстовые файлы (*.txt;*.diz;*.nfo)",
                                     "Все файлы (*.*)", "0"}));
    }

    void theWebFilterShowsBothKindsOfPage()
    {
        QTemporaryDir folder;
        for (const char* name : {"a.htm", "b.html", "c.txt"}) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QStringList listed;
        whenDialogOpens([&](QFileDialog* open) {
            open->setDirectory(folder.path());
            // Index 2 is the web pages filter, whose pattern is written with a comma.
            open->selectNameFilter(open->nameFilters().at(2));
            auto* view = open->findChild<QAbstractItemView*>(QStringLiteral("listView"));
            // The folder is read in the background; the dialog must be closed whatever comes of it.
            const QDeadlineTimer deadline(3000);
            // Waits at most 3 s for both pages to be listed, so a slow or failed folder read still
            // closes the dialog.
            while (view->model()->rowCount(view->rootIndex()) < 2 && !deadline.hasExpired())
                QTest::qWait(20);
            for (int row = 0; row < view->model()->rowCount(view->rootIndex()); ++row)
                listed << view->model()->index(row, 0, view->rootIndex()).data().toString();
            open->reject();
        });
        chooseAFile();
        listed.sort();
        QCOMPARE(listed, (QStringList{"a.htm", "b.html"}));
    }

    void aConfirmedFileSetsItsFullPathWhole()
    {
        QTemporaryDir folder;
        const QString deep = folder.filePath(QString(100, QLatin1Char('d')));
        QVERIFY(QDir().mkpath(deep));
        const QString path = deep + QStringLiteral("/будильник-с-очень-длинным-именем.sh");
        // Longer than 128 characters, to show the chosen path is not cut to any typed-length
        // limit.
        QVERIFY(path.size() > 128);

        whenDialogOpens([&](QFileDialog* open) {
            // As a user would: the whole path typed as the file's name, then "Открыть".
            open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->setText(path);
            // If the dialog refuses to accept, the reject below closes it anyway, so chooseAFile
            // always returns.
            QMetaObject::invokeMethod(open, &QDialog::accept);
            if (open->isVisible())
                open->reject();
        });
        chooseAFile();
        QCOMPARE(control<FieldEdit>(*form, "Edit_File")->text(), path);
        QCOMPARE(tolvex::qt::toQString(form->alarm().Edit_File.text()), path);
    }

    // The chooser picks one file: a quote in a typed name is part of that name.
    void aTypedNameIsTakenWholeQuotesAndAll_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("chosen"); // under the temporary folder
        // %1 stands for the temporary folder's path, filled in when typed, so a full path and a
        // bare name must give the same file.
        QTest::newRow("full path") << QStringLiteral("%1/q\"uo'te.txt") << QStringLiteral("q\"uo'te.txt");
        QTest::newRow("name in the folder") << QStringLiteral("q\"uo'te.txt") << QStringLiteral("q\"uo'te.txt");
    }

    void aTypedNameIsTakenWholeQuotesAndAll()
    {
        QFETCH(QString, typed);
        QFETCH(QString, chosen);
        QTemporaryDir folder;
        whenDialogOpens([&](QFileDialog* open) {
            open->setDirectory(folder.path());
            open->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))
                ->setText(typed.contains(QStringLiteral("%1")) ? typed.arg(folder.path()) : typed);
            QMetaObject::invokeMethod(open, &QDialog::accept);
            if (open->isVisible())
                open->reject();
        });
        chooseAFile();
        // The quotes stay part of the single file name under the folder.
        QCOMPARE(control<FieldEdit>(*form, "Edit_File")->text(), folder.filePath(chosen));
    }

    void cancellingChangesNothing()
    {
        form->alarm().Edit_File.setText("/tmp/kept");
        whenDialogOpens([](QFileDialog* open) { open->reject(); });
        chooseAFile();
        // Rejecting the dialog leaves the earlier path in the field.
        QCOMPARE(control<FieldEdit>(*form, "Edit_File")->text(), QStringLiteral("/tmp/kept"));
    }
};

TOLVEX_WIDGET_TEST_MAIN(FileChooserTest)
#include "file_chooser_test.moc"
