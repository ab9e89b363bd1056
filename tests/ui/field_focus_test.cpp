/*
 * Checks where the keyboard focus and the selection land in TForm1's fields: on the first show,
 * after Tab and Backtab, after the window loses and regains activation, and after a click. A
 * single typed key replacing the whole text is the proof that all of it was selected. init only
 * builds the form, and each test shows it when it is ready.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "test_main.h"
#include "tform1.h"

#include <QApplication>

#include <memory>

using tolvex::qt::FieldEdit;
using tolvex::qt::TForm1;
using tolvex::testing::control;

// A field entered from the keyboard selects its whole text, so that the next key replaces it; a
// click places the cursor where it falls.
class FieldFocusTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init() { form = std::make_unique<TForm1>(tolvex::testing::testPlatform()); }
    void cleanup() { form.reset(); }

    void theFirstFocusSelectsTheHourWhole()
    {
        // The hour is set before the first show, so the initial focus meets "09" and must select
        // it.
        form->alarm().Edit_H.setText("09");
        QVERIFY(tolvex::testing::showActive(*form));
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        QCOMPARE(QApplication::focusWidget(), hour);
        QTest::keyClicks(hour, QStringLiteral("7"));
        QCOMPARE(hour->text(), QStringLiteral("7"));
    }

    void tabAndBacktabSelectTheFieldWhole_data()
    {
        QTest::addColumn<bool>("backwards");
        QTest::newRow("Tab") << false;
        QTest::newRow("Backtab") << true;
    }

    void tabAndBacktabSelectTheFieldWhole()
    {
        QFETCH(bool, backwards);
        QVERIFY(tolvex::testing::showActive(*form));
        form->alarm().Edit_M.setText("30");
        form->alarm().Edit_H.setText("09");
        // Tab moves from the hour to the minute. With backwards set, Backtab returns to the hour,
        // which must be selected whole again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (backwards)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        auto* field = control<FieldEdit>(*form, backwards ? "Edit_H" : "Edit_M");
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("4"));
        QCOMPARE(field->text(), QStringLiteral("4"));
    }

    // Leaving the window and coming back keeps what the user had selected, or not.
    void comingBackToTheWindowKeepsTheCursor()
    {
        QVERIFY(tolvex::testing::showActive(*form));
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        // A cursor at position 1 with no selection is the state that must survive the window
        // switch.
        hour->setCursorPosition(1);
        QWidget other;
        // Activating another window takes the focus away from the form before it comes back.
        QVERIFY(tolvex::testing::showActive(other));
        QVERIFY(tolvex::testing::showActive(*form));
        QCOMPARE(QApplication::focusWidget(), hour);
        QVERIFY(!hour->hasSelectedText());
        QCOMPARE(hour->cursorPosition(), 1);
    }

    void aClickPlacesTheCursorWhereItFalls()
    {
        QVERIFY(tolvex::testing::showActive(*form));
        auto* message = control<FieldEdit>(*form, "Edit_Mes");
        // The middle of the field falls inside the default text. A cursor past 0 with no selection
        // shows the click was not treated as keyboard entry.
        const QPoint betweenWords(message->width() / 2, message->height() / 2);
        QTest::mouseClick(message, Qt::LeftButton, {}, betweenWords);
        QCOMPARE(QApplication::focusWidget(), message);
        QVERIFY(!message->hasSelectedText());
        QCOMPARE(message->cursorPosition(), message->cursorPositionAt(betweenWords));
        QVERIFY(message->cursorPosition() > 0);
    }
};

TOLVEX_WIDGET_TEST_MAIN(FieldFocusTest)
#include "field_focus_test.moc"
