#include "field_widgets.h"
#include "form_helpers.h"
#include "temporary_folder.h"
#include "test_main.h"
#include "tform1.h"

#include <QCheckBox>
#include <QMimeData>

#include <fstream>
#include <memory>

using tolvex::qt::FieldCheckBox;
using tolvex::qt::FieldEdit;
using tolvex::qt::TForm1;
using tolvex::testing::control;

namespace {

// Drags `data` onto `widget` and drops it there, as a file manager would; true if accepted.
bool drop(QWidget* widget, QMimeData& data)
{
    const QPoint middle = widget->rect().center();
    QDragEnterEvent enter(middle, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(QPointF(middle), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &dropped);
    return dropped.isAccepted();
}

} // namespace

// A file whose name is not UTF-8 cannot be listed by Qt's file dialog nor typed; dragged onto the
// path field from a file manager, it is taken byte for byte and can be armed and opened.
class FileDropTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        QVERIFY(tolvex::testing::showActive(*form));
        control<FieldCheckBox>(*form, "CBox_File")->click();
    }
    void cleanup() { form.reset(); }

    void aDroppedFileWithANameNotUtf8IsTakenWholeAndArms()
    {
        tolvex::testing::TemporaryFolder folder;
        const std::string path = folder.path("\xc1\xe4\xe8.txt"); // a cp1251 name
        std::ofstream(path) << "Проснись\n";
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"),
                     "file://" + QByteArray::fromStdString(path).toPercentEncoding("/") + "\r\n");

        auto* file = control<FieldEdit>(*form, "Edit_File");
        QVERIFY(drop(file, data));
        QCOMPARE(form->alarm().Edit_File.text(), path);

        control<FieldCheckBox>(*form, "CBox_Mess")->click();
        QTest::keyClick(file, Qt::Key_Return);
        QVERIFY(tolvex::testing::armed(*form));
    }

    void droppedTextIsStillText()
    {
        form->alarm().Edit_File.setText("");
        QMimeData data;
        data.setText(QStringLiteral("/tmp/typed"));
        QVERIFY(drop(control<FieldEdit>(*form, "Edit_File"), data));
        QCOMPARE(form->alarm().Edit_File.text(), "/tmp/typed");
    }
};

TOLVEX_WIDGET_TEST_MAIN(FileDropTest)
#include "file_drop_test.moc"
