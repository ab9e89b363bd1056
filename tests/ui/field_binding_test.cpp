/*
 * Checks the two-way binding between the alarm model's fields and the form's widgets. Typed keys
 * reach the model and the window caption, while a refused or emptied value reverts to its default
 * and is selected so the next key replaces it. Typed and pasted text is cut at each field's length
 * limit, but text the program sets is shown whole. Check boxes enable the fields that depend on
 * them. Every test starts from 12:00 in a freshly built and shown form.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "test_main.h"
#include "tform1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

#include <memory>

using tolvex::qt::FieldCheckBox;
using tolvex::qt::FieldEdit;
using tolvex::qt::PanelButton;
using tolvex::qt::RepeatLabel;
using tolvex::qt::TForm1;
using tolvex::testing::control;

class FieldBindingTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // Enters the field as the Tab key would, which selects its whole text.
    void tabInto(QLineEdit* edit)
    {
        control<PanelButton>(*form, "Pan_Start")->setFocus(); // panels take no focus: this only clears it
        edit->clearFocus();
        // TabFocusReason is what makes the field select all of its text, as keyboard entry does.
        edit->setFocus(Qt::TabFocusReason);
        QVERIFY(edit->hasFocus());
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        form->alarm().Edit_H.setText("12");
        form->alarm().Edit_M.setText("00");
        QVERIFY(tolvex::testing::showActive(*form));
    }
    void cleanup() { form.reset(); }

    void enteringFromTheKeyboardSelectsAll()
    {
        auto* message = control<FieldEdit>(*form, "Edit_Mes");
        tabInto(message);
        // The message field's default text is selected whole.
        QCOMPARE(message->selectedText(), QStringLiteral("Время истекло !"));
    }

    // Qt's own menu of a field, read from its Russian catalogue when first asked for.
    void theContextMenuIsInRussian()
    {
        auto* message = control<FieldEdit>(*form, "Edit_Mes");
        // A mouse context-menu event at (5, 5) inside the field, with the matching global point,
        // opens the field's standard menu.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(5, 5), message->mapToGlobal(QPoint(5, 5)));
        QApplication::sendEvent(message, &rightClick);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        QStringList entries;
        for (const QAction* action : menu->actions())
            entries << action->text().remove(QLatin1Char('&')).section(QLatin1Char('\t'), 0, 0);
        // The popup is closed before the check, so a failing check leaves no menu open for the
        // next test.
        menu->close();
        QVERIFY2(entries.contains(QStringLiteral("Копировать")), qPrintable(entries.join(QLatin1Char('|'))));
    }

    void typingReachesTheModelAndTheCaption()
    {
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        tabInto(hour);
        QTest::keyClick(hour, Qt::Key_7);
        // The single key replaces the selected "12" whole, and both the model and the caption
        // follow.
        QCOMPARE(form->alarm().Edit_H.text(), "7");
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 7:00"));
    }

    void aRejectedHourIsResetSelectedAndReplacedByTheNextDigit()
    {
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        tabInto(hour);
        // "2" is accepted, but "24" is out of range, so the field reverts to 12 with that text
        // selected and the caption stays at 12:00.
        QTest::keyClicks(hour, QStringLiteral("24"));
        QCOMPARE(hour->text(), QStringLiteral("12"));
        QCOMPARE(hour->selectedText(), QStringLiteral("12"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 12:00"));

        QTest::keyClick(hour, Qt::Key_9);
        QCOMPARE(hour->text(), QStringLiteral("9"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 9:00"));
    }

    void deletingTheWholeTextResetsIt_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("reset");
        QTest::newRow("hour") << "Edit_H"
                              << "12";
        QTest::newRow("minute") << "Edit_M"
                                << "00";
        QTest::newRow("interval") << "Edit_RM"
                                  << "00";
        QTest::newRow("count") << "Edit_RK"
                               << "9";
    }

    void deletingTheWholeTextResetsIt()
    {
        QFETCH(QString, field);
        QFETCH(QString, reset);
        // Checking CBox_Repeat enables Edit_RM and Edit_RK, which otherwise could not take the
        // keys below.
        control<FieldCheckBox>(*form, "CBox_Repeat")->click();
        auto* edit = control<FieldEdit>(*form, qPrintable(field));
        tabInto(edit);
        // With all the text selected on entry, one Backspace empties the field and triggers the
        // reset.
        QTest::keyClick(edit, Qt::Key_Backspace);
        QCOMPARE(edit->text(), reset);
        QCOMPARE(edit->selectedText(), reset);
        QTest::keyClick(edit, Qt::Key_3);
        QCOMPARE(edit->text(), QStringLiteral("3"));
    }

    void typingStopsAtTheMaximumLength()
    {
        auto* minute = control<FieldEdit>(*form, "Edit_M");
        tabInto(minute);
        QTest::keyClicks(minute, QStringLiteral("123"));
        // The minute holds at most two characters, so the third digit is dropped and the model
        // keeps "12".
        QCOMPARE(minute->text(), QStringLiteral("12"));
        QCOMPARE(form->alarm().Edit_M.text(), "12");
    }

    void pastingKeepsOnlyWhatFits()
    {
        QGuiApplication::clipboard()->setText(QStringLiteral("345678"));
        auto* minute = control<FieldEdit>(*form, "Edit_M");
        tabInto(minute);
        QTest::keyClick(minute, Qt::Key_V, Qt::ControlModifier);
        // Pasted over the selected text, only the first two characters "34" fit.
        QCOMPARE(minute->text(), QStringLiteral("34"));
        QCOMPARE(form->alarm().Edit_M.text(), "34");

        QGuiApplication::clipboard()->setText(QString(200, QLatin1Char('x')));
        auto* message = control<FieldEdit>(*form, "Edit_Mes");
        tabInto(message);
        QTest::keyClick(message, Qt::Key_End);
        QTest::keyClick(message, Qt::Key_V, Qt::ControlModifier);
        // The message field takes 128 characters, and its default text has 15. Pasted at the end,
        // 128 - 15 = 113 x's fit.
        QCOMPARE(message->text(), QStringLiteral("Время истекло !") + QString(128 - 15, QLatin1Char('x')));
    }

    void aTextTheProgramSetsShowsWholeAndCanBeShortened()
    {
        // The path is 300 ASCII characters, longer than a user may type, yet the program's own
        // text is shown whole.
        const std::string path = "/" + std::string(299, 'p');
        form->alarm().Edit_File.setText(path);
        auto* file = control<FieldEdit>(*form, "Edit_File");
        QCOMPARE(file->text().size(), 300);

        control<FieldCheckBox>(*form, "CBox_File")->click();
        file->setFocus();
        QTest::keyClick(file, Qt::Key_End);
        QTest::keyClick(file, Qt::Key_A);
        // At 300 characters a typed A is refused, but Backspace still shortens the text, and the
        // model receives the 299 left.
        QCOMPARE(file->text().size(), 300);
        QTest::keyClick(file, Qt::Key_Backspace);
        QCOMPARE(form->alarm().Edit_File.text().size(), 299U);
    }

    void aMinuteSetByTheProgramIsCheckedAndShownSelected()
    {
        auto* minute = control<FieldEdit>(*form, "Edit_M");
        form->alarm().Edit_M.setText("65");
        // "65" is not a minute, so the field shows the reset "00" selected in its place.
        QCOMPARE(minute->text(), QStringLiteral("00"));
        QCOMPARE(minute->selectedText(), QStringLiteral("00"));
        form->alarm().Edit_M.setText("5");
        QCOMPARE(minute->text(), QStringLiteral("5"));
        // The caption shows the minute text as set, unpadded.
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 12:5"));
    }

    void checkBoxesDriveTheEnabledStates()
    {
        QTest::mouseClick(control<FieldCheckBox>(*form, "CBox_File"), Qt::LeftButton);
        QVERIFY(form->alarm().CBox_File.value());
        QVERIFY(control<FieldEdit>(*form, "Edit_File")->isEnabled());
        QVERIFY(control<QToolButton>(*form, "SBut")->isEnabled());

        auto* repeat = control<FieldCheckBox>(*form, "CBox_Repeat");
        repeat->setFocus();
        QTest::keyClick(repeat, Qt::Key_Space);
        QVERIFY(form->alarm().CBox_Repeat.value());
        QVERIFY(control<RepeatLabel>(*form, "Lab_Repeat")->isEnabled());
        QVERIFY(control<FieldEdit>(*form, "Edit_RM")->isEnabled());
        QVERIFY(control<FieldEdit>(*form, "Edit_RK")->isEnabled());

        QTest::mouseClick(control<FieldCheckBox>(*form, "CBox_Mess"), Qt::LeftButton);
        QVERIFY(!form->alarm().CBox_Mess.value());
        // Clearing CBox_Mess still leaves Edit_Mes enabled.
        QVERIFY(control<FieldEdit>(*form, "Edit_Mes")->isEnabled());
    }
};

TOLVEX_WIDGET_TEST_MAIN(FieldBindingTest)
#include "field_binding_test.moc"
