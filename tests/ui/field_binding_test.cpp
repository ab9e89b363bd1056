#include "field_widgets.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "form_helpers.h"
#include "tform1.h"
#include "test_main.h"

#include <QClipboard>
#include <QToolButton>
#include <QLineEdit>

#include <memory>

using tolvex::qt::TForm1;

class FieldBindingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // Enters the field as the Tab key would, which selects its whole text.
    void tabInto(QLineEdit* edit)
    {
        form->Pan_Start->setFocus(); // panels take no focus: this only clears it
        edit->clearFocus();
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::desktopPlatform());
        form->alarm().Edit_H.setText("12");
        form->alarm().Edit_M.setText("00");
        QVERIFY(tolvex::testing::showActive(*form));
    }
    void cleanup() { form.reset(); }

    void enteringFromTheKeyboardSelectsAll()
    {
        tabInto(form->Edit_Mes);
        QCOMPARE(form->Edit_Mes->selectedText(), QStringLiteral("Время истекло !"));
    }

    void typingReachesTheModelAndTheCaption()
    {
        tabInto(form->Edit_H);
        QTest::keyClick(form->Edit_H, Qt::Key_7);
        QCOMPARE(form->alarm().Edit_H.text(), "7");
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 7:00"));
    }

    void aRejectedHourIsResetSelectedAndReplacedByTheNextDigit()
    {
        tabInto(form->Edit_H);
        QTest::keyClicks(form->Edit_H, QStringLiteral("24"));
        QCOMPARE(form->Edit_H->text(), QStringLiteral("12"));
        QCOMPARE(form->Edit_H->selectedText(), QStringLiteral("12"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 12:00"));

        QTest::keyClick(form->Edit_H, Qt::Key_9);
        QCOMPARE(form->Edit_H->text(), QStringLiteral("9"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 9:00"));
    }

    void deletingTheWholeTextResetsIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("reset");
        QTest::newRow("hour") << "Edit_H" << "12";
        QTest::newRow("minute") << "Edit_M" << "00";
        QTest::newRow("interval") << "Edit_RM" << "00";
        QTest::newRow("count") << "Edit_RK" << "9";
    }

    void deletingTheWholeTextResetsIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, reset);
        form->CBox_Repeat->click();
        const QHash<QString, QLineEdit*> edits{
            {"Edit_H", form->Edit_H}, {"Edit_M", form->Edit_M}, {"Edit_RM", form->Edit_RM}, {"Edit_RK", form->Edit_RK}};
        QLineEdit* edit = edits.value(field);
        tabInto(edit);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), reset);
        QCOMPARE(edit->selectedText(), reset);
        QTest::keyClick(edit, Qt::Key_3);
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }

    void typingStopsAtTheMaximumLength()
    {
        tabInto(form->Edit_M);
        QTest::keyClicks(form->Edit_M, QStringLiteral("123"));
        QCOMPARE(form->Edit_M->text(), QStringLiteral("12"));
        QCOMPARE(form->alarm().Edit_M.text(), "12");
    }

    void pastingKeepsOnlyWhatFits()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("345678"));
        tabInto(form->Edit_M);
        QTest::keyClick(form->Edit_M, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit_M->text(), QStringLiteral("34"));
        QCOMPARE(form->alarm().Edit_M.text(), "34");

        QGuiApplication::clipboard()->setText(QString(200, QLatin1Char('x')));
        tabInto(form->Edit_Mes);
        QTest::keyClick(form->Edit_Mes, Qt::Key_End);
        QTest::keyClick(form->Edit_Mes, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->Edit_Mes->text(), QStringLiteral("Время истекло !") + QString(128 - 15, QLatin1Char('x')));
    }

    void aTextTheProgramSetsShowsWholeAndCanBeShortened()
    {
        const std::string path = "/" + std::string(299, 'p');
        form->alarm().Edit_File.setText(path);
        QCOMPARE(form->Edit_File->text().size(), 300);

        form->CBox_File->click();
        form->Edit_File->setFocus();
        QTest::keyClick(form->Edit_File, Qt::Key_End);
        QTest::keyClick(form->Edit_File, Qt::Key_A);
        QCOMPARE(form->Edit_File->text().size(), 300);
        QTest::keyClick(form->Edit_File, Qt::Key_Backspace);
        QCOMPARE(form->alarm().Edit_File.text().size(), 299U);
    }

    void aMinuteSetByTheProgramIsCheckedAndShownSelected()
    {
        form->alarm().Edit_M.setText("65");
        QCOMPARE(form->Edit_M->text(), QStringLiteral("00"));
        QCOMPARE(form->Edit_M->selectedText(), QStringLiteral("00"));
        form->alarm().Edit_M.setText("5");
        QCOMPARE(form->Edit_M->text(), QStringLiteral("5"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 12:5"));
    }

    void checkBoxesDriveTheEnabledStates()
    {
        QTest::mouseClick(form->CBox_File, Qt::LeftButton);
        QVERIFY(form->alarm().CBox_File.value());
        QVERIFY(form->Edit_File->isEnabled());
        QVERIFY(form->SBut->isEnabled());

        form->CBox_Repeat->setFocus();
        QTest::keyClick(form->CBox_Repeat, Qt::Key_Space);
        QVERIFY(form->alarm().CBox_Repeat.value());
        QVERIFY(form->Lab_Repeat->isEnabled());
        QVERIFY(form->Edit_RM->isEnabled());
        QVERIFY(form->Edit_RK->isEnabled());

        QTest::mouseClick(form->CBox_Mess, Qt::LeftButton);
        QVERIFY(!form->alarm().CBox_Mess.value());
        QVERIFY(form->Edit_Mes->isEnabled());
    }
};

TOLVEX_WIDGET_TEST_MAIN(FieldBindingTest)
#include "field_binding_test.moc"
