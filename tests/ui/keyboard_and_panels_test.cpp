/*
 * Drives a shown window with keys and mouse: Enter and Esc in its fields, and presses and clicks
 * on its two panels. Each case then checks whether the alarm is armed (both timers enabled), what
 * message box came up, and whether the window is still visible. init makes a fresh window on the
 * stopped-clock platform and shows it active, and cleanup destroys it, so no case sees another's
 * state. The boxes are modal, so answerBox is called before the key or click that opens one; its
 * polling timer then answers the box from inside the box's own event loop.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "modal_box.h"
#include "panel_button.h"
#include "test_main.h"
#include "tform1.h"
#include "tolvex_version.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>

using tolvex::qt::FieldCheckBox;
using tolvex::qt::FieldEdit;
using tolvex::qt::PanelButton;
using tolvex::qt::TForm1;
using tolvex::testing::answerBox;
using tolvex::testing::armed;
using tolvex::testing::control;
using tolvex::testing::SeenBox;

namespace {

// Records the key of every key press that reaches the object it is installed on.
class KeySpy : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        // Returning false passes every event on, so watching changes nothing the window does.
        return false;
    }
};

} // namespace

class KeyboardAndPanelsTest : public QObject {
    Q_OBJECT

private:
    // Held by pointer so that cleanup can destroy the window between cases.
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        // Key clicks are sent to a window that is active, as a user's would be; the case stops
        // here if it never becomes active.
        QVERIFY(tolvex::testing::showActive(*form));
    }
    void cleanup() { form.reset(); }

    void enterArmsAndNeverReachesTheField()
    {
        auto* message = control<FieldEdit>(*form, "Edit_Mes");
        message->setFocus();
        // Connected before the key is sent, so that any emission during the click would be
        // counted.
        QSignalSpy returnPressed(message, &QLineEdit::returnPressed);
        QTest::keyClick(message, Qt::Key_Return);
        QVERIFY(armed(*form));
        // No returnPressed means the window took Enter before the field's own handling saw it.
        QCOMPARE(returnPressed.count(), 0);
    }

    // Two rows, one reaching the refusal by Enter and one by a left click on Pan_Start; both must
    // give the same box and leave the same state.
    void enterRefusesAsTheStartPanelDoes_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("Запуск") << false;
    }

    void enterRefusesAsTheStartPanelDoes()
    {
        QFETCH(bool, byEnter);
        auto* showMessage = control<FieldCheckBox>(*form, "CBox_Mess");
        // After this click no action is chosen, which is what the refusal below answers.
        showMessage->click();
        SeenBox seen;
        // Queued before the key or click, because the box blocks until answered.
        answerBox("OK", &seen);
        if (byEnter)
            QTest::keyClick(showMessage, Qt::Key_Enter);
        else
            QTest::mouseClick(control<PanelButton>(*form, "Pan_Start"), Qt::LeftButton);
        QCOMPARE(seen.caption, QStringLiteral(TOLVEX_APPLICATION_TITLE));
        QCOMPARE(seen.text, QStringLiteral("Выбери действие по истечении времени."));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(!seen.hasIcon);
        QVERIFY(!armed(*form));
        QVERIFY(form->isVisible());
        // The refusal does not tick the box back on.
        QVERIFY(!showMessage->isChecked());
    }

    void aFileThatIsNotThereIsRefused()
    {
        // The file field keeps its default path, which this case expects to be refused as not
        // found.
        control<FieldCheckBox>(*form, "CBox_File")->click();
        SeenBox seen;
        answerBox("OK", &seen);
        QTest::keyClick(control<FieldEdit>(*form, "Edit_File"), Qt::Key_Return);
        QCOMPARE(seen.text, QStringLiteral("Файл для открытия не найден."));
        QVERIFY(!armed(*form));
    }

    // An edit field passes on the keys it does not use to the window; Esc still gets there, so
    // the window took no more than a look at it. Enter never does.
    void escClosesAndIsNotConsumed()
    {
        KeySpy spy;
        // Installed on the window, so it sees only the keys the focused field passes up.
        form->installEventFilter(&spy);
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        hour->setFocus();
        // With no action chosen Enter arms nothing: an armed window would ask before closing.
        control<FieldCheckBox>(*form, "CBox_Mess")->click();
        // Answers the refusal box that Enter brings up when no action is chosen.
        answerBox("OK");
        QTest::keyClick(hour, Qt::Key_Return);
        QVERIFY(!spy.keys.contains(Qt::Key_Return));
        QTest::keyClick(hour, Qt::Key_Escape);
        QVERIFY(spy.keys.contains(Qt::Key_Escape));
        QVERIFY(!form->isVisible());
    }

    // Buttons other than the left one lower the panel while held, but neither arm nor close.
    void panelsLowerWhilePressedAndRaiseOnRelease_data()
    {
        QTest::addColumn<bool>("start");
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("Запуск, right") << true << Qt::RightButton;
        QTest::newRow("Запуск, middle") << true << Qt::MiddleButton;
        QTest::newRow("Отмена, right") << false << Qt::RightButton;
    }

    void panelsLowerWhilePressedAndRaiseOnRelease()
    {
        QFETCH(bool, start);
        QFETCH(Qt::MouseButton, button);
        auto* panel = control<PanelButton>(*form, start ? "Pan_Start" : "Pan_Cancel");
        QTest::mousePress(panel, button);
        QCOMPARE(panel->bevelOuter(), PanelButton::Bevel::Lowered);
        QTest::mouseRelease(panel, button);
        QCOMPARE(panel->bevelOuter(), PanelButton::Bevel::Raised);
        QVERIFY(!armed(*form));
        QVERIFY(form->isVisible());
    }

    // With the default actions a single left click arms, and the panel is raised again after the
    // release.
    void leftClickOnStartArms()
    {
        auto* start = control<PanelButton>(*form, "Pan_Start");
        QTest::mouseClick(start, Qt::LeftButton);
        QVERIFY(armed(*form));
        QCOMPARE(start->bevelOuter(), PanelButton::Bevel::Raised);
    }

    void pressingStartMovingOffAndReleasingDoesNotArm()
    {
        auto* start = control<PanelButton>(*form, "Pan_Start");
        // The panel is 18 px high, so a press at y 9 is inside it and a release at y 40 is below
        // it; the move off the panel cancels the click.
        QTest::mousePress(start, Qt::LeftButton, {}, QPoint(30, 9));
        QCOMPARE(start->bevelOuter(), PanelButton::Bevel::Lowered);
        QTest::mouseRelease(start, Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(start->bevelOuter(), PanelButton::Bevel::Raised);
        QVERIFY(!armed(*form));
    }

    void leftClickOnCancelCloses()
    {
        QTest::mouseClick(control<PanelButton>(*form, "Pan_Cancel"), Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    // Without a notification area the armed window is minimised, not hidden, and nothing in it
    // can change the alarm any more.
    void armingWithoutATrayMinimisesAndLocksTheWindow()
    {
        // A precondition of the case: the run has no notification area.
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        auto* hour = control<FieldEdit>(*form, "Edit_H");
        QTest::keyClick(hour, Qt::Key_Return);
        QVERIFY(armed(*form));
        // Polled, because the window system may take some time to minimise the window.
        QTRY_VERIFY(form->isMinimized());
        QVERIFY(!hour->isEnabled());
        QVERIFY(!control<PanelButton>(*form, "Pan_Start")->isEnabled());
    }
};

TOLVEX_WIDGET_TEST_MAIN(KeyboardAndPanelsTest)
#include "keyboard_and_panels_test.moc"
