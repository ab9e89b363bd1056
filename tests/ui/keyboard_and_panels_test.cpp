#include "field_widgets.h"
#include "modal_box.h"
#include "panel_button.h"
#include "second_timer.h"
#include "form_helpers.h"
#include "tform1.h"
#include "test_main.h"
#include "tolvex_version.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSystemTrayIcon>

#include <memory>

using tolvex::qt::PanelButton;
using tolvex::qt::TForm1;
using tolvex::testing::answerBox;
using tolvex::testing::SeenBox;

namespace {

class KeySpy : public QObject {
public:
    QList<int> keys;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            keys << static_cast<QKeyEvent*>(event)->key();
        return false;
    }
};

} // namespace

class KeyboardAndPanelsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    bool armed() const { return form->Timer1->isEnabled() && form->Timer2->isEnabled(); }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::desktopPlatform());
        QVERIFY(tolvex::testing::showActive(*form));
    }
    void cleanup() { form.reset(); }

    void enterArmsAndNeverReachesTheField()
    {
        form->Edit_Mes->setFocus();
        QSignalSpy returnPressed(form->Edit_Mes, &QLineEdit::returnPressed);
        QTest::keyClick(form->Edit_Mes, Qt::Key_Return);
        QVERIFY(armed());
        QCOMPARE(returnPressed.count(), 0);
    }

    void enterRefusesAsTheStartPanelDoes_data()
    {
        QTest::addColumn<bool>("byEnter");
        QTest::newRow("Enter") << true;
        QTest::newRow("Запуск") << false;
    }

    void enterRefusesAsTheStartPanelDoes()
    {
        QFETCH(bool, byEnter);
        form->CBox_Mess->click();
        SeenBox seen;
        answerBox("OK", &seen);
        if (byEnter)
            QTest::keyClick(form->CBox_Mess, Qt::Key_Enter);
        else
            QTest::mouseClick(form->Pan_Start, Qt::LeftButton);
        QCOMPARE(seen.caption, QStringLiteral(TOLVEX_APPLICATION_TITLE));
        QCOMPARE(seen.text, QStringLiteral("Выбери действие по истечении времени."));
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(!seen.hasIcon);
        QVERIFY(!armed());
        QVERIFY(form->isVisible());
        QVERIFY(!form->CBox_Mess->isChecked());
    }

    void aFileThatIsNotThereIsRefused()
    {
        form->CBox_File->click();
        SeenBox seen;
        answerBox("OK", &seen);
        QTest::keyClick(form->Edit_File, Qt::Key_Return);
        QCOMPARE(seen.text, QStringLiteral("Файл для открытия не найден."));
        QVERIFY(!armed());
    }

    // An edit field passes on the keys it does not use to the window; Esc still gets there, so
    // the window took no more than a look at it. Enter never does.
    void escClosesAndIsNotConsumed()
    {
        KeySpy spy;
        form->installEventFilter(&spy);
        form->Edit_H->setFocus();
        // With no action chosen Enter arms nothing: an armed window would ask before closing.
        form->CBox_Mess->click();
        answerBox("OK");
        QTest::keyClick(form->Edit_H, Qt::Key_Return);
        QVERIFY(!spy.keys.contains(Qt::Key_Return));
        QTest::keyClick(form->Edit_H, Qt::Key_Escape);
        QVERIFY(spy.keys.contains(Qt::Key_Escape));
        QVERIFY(!form->isVisible());
    }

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
        PanelButton* panel = start ? form->Pan_Start : form->Pan_Cancel;
        QTest::mousePress(panel, button);
        QCOMPARE(panel->bevelOuter(), PanelButton::Bevel::Lowered);
        QTest::mouseRelease(panel, button);
        QCOMPARE(panel->bevelOuter(), PanelButton::Bevel::Raised);
        QVERIFY(!armed());
        QVERIFY(form->isVisible());
    }

    void leftClickOnStartArms()
    {
        QTest::mouseClick(form->Pan_Start, Qt::LeftButton);
        QVERIFY(armed());
        QCOMPARE(form->Pan_Start->bevelOuter(), PanelButton::Bevel::Raised);
    }

    void pressingStartMovingOffAndReleasingDoesNotArm()
    {
        QTest::mousePress(form->Pan_Start, Qt::LeftButton, {}, QPoint(30, 9));
        QCOMPARE(form->Pan_Start->bevelOuter(), PanelButton::Bevel::Lowered);
        QTest::mouseRelease(form->Pan_Start, Qt::LeftButton, {}, QPoint(30, 40));
        QCOMPARE(form->Pan_Start->bevelOuter(), PanelButton::Bevel::Raised);
        QVERIFY(!armed());
    }

    void leftClickOnCancelCloses()
    {
        QTest::mouseClick(form->Pan_Cancel, Qt::LeftButton);
        QVERIFY(!form->isVisible());
    }

    // Without a notification area the armed window is minimised, not hidden, and nothing in it
    // can change the alarm any more.
    void armingWithoutATrayMinimisesAndLocksTheWindow()
    {
        QVERIFY(!QSystemTrayIcon::isSystemTrayAvailable());
        QTest::keyClick(form->Edit_H, Qt::Key_Return);
        QVERIFY(armed());
        QTRY_VERIFY(form->isMinimized());
        QVERIFY(!form->Edit_H->isEnabled());
        QVERIFY(!form->Pan_Start->isEnabled());
    }
};

TOLVEX_WIDGET_TEST_MAIN(KeyboardAndPanelsTest)
#include "keyboard_and_panels_test.moc"
