/*
 * Queries Qt's accessibility interfaces of a shown TForm1 to check what a screen reader gets. It
 * checks each control's role and Russian name, and that both panels offer a press action yet take
 * no focus. Pressing through that action must arm or close the form, while a disabled panel offers
 * and does nothing. init builds and shows a fresh form before every test, and cleanup destroys it.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "panel_button.h"
#include "test_main.h"
#include "tform1.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QToolButton>

#include <memory>

using tolvex::qt::PanelButton;
using tolvex::qt::TForm1;
using tolvex::testing::control;

// QFETCH of a QAccessible::Role column needs the type registered as a metatype.
Q_DECLARE_METATYPE(QAccessible::Role)

// What a screen reader learns of the window's controls.
class AccessibilityTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        QVERIFY(tolvex::testing::showActive(*form));
    }
    void cleanup() { form.reset(); }

    void everyControlHasANameAndItsRole_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QAccessible::Role>("role");
        // The expected name is compared with QAccessible::Name exactly, so these labels must match
        // the form's text character for character.
        QTest::addColumn<QString>("name");
        QTest::newRow("Edit_H") << "Edit_H" << QAccessible::EditableText << "Час";
        QTest::newRow("Edit_M") << "Edit_M" << QAccessible::EditableText << "Минута";
        QTest::newRow("Edit_Mes") << "Edit_Mes" << QAccessible::EditableText << "Текст сообщения";
        QTest::newRow("Edit_File") << "Edit_File" << QAccessible::EditableText << "Файл для открытия";
        QTest::newRow("Edit_RM") << "Edit_RM" << QAccessible::EditableText << "Интервал повтора, мин.";
        QTest::newRow("Edit_RK") << "Edit_RK" << QAccessible::EditableText << "Число повторов";
        QTest::newRow("SBut") << "SBut" << QAccessible::Button << "Выбрать файл для запуска";
        QTest::newRow("Pan_Start") << "Pan_Start" << QAccessible::Button << "Запуск";
        QTest::newRow("Pan_Cancel") << "Pan_Cancel" << QAccessible::Button << "Отмена";
    }

    void everyControlHasANameAndItsRole()
    {
        QFETCH(QString, control);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(tolvex::testing::control<QWidget>(*form, qPrintable(control)));
        QVERIFY(accessible);
        QCOMPARE(accessible->role(), role);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The panels are buttons to a screen reader, and still never take the keyboard focus.
    void thePanelsArePushButtonsThatTakeNoFocus()
    {
        for (auto* panel : {control<PanelButton>(*form, "Pan_Start"), control<PanelButton>(*form, "Pan_Cancel")}) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(panel);
            // A panel that is not a real button still has to expose an action interface with the
            // standard press action.
            QVERIFY(accessible->actionInterface());
            QVERIFY(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            QVERIFY(!accessible->state().focusable);
            // The screen reader's description is the panel's tooltip.
            QCOMPARE(accessible->text(QAccessible::Description), panel->toolTip());
        }
        // The widget's own focus policy is checked too, apart from the accessible state.
        QCOMPARE(control<PanelButton>(*form, "Pan_Start")->focusPolicy(), Qt::NoFocus);
    }

    void pressingStartArms()
    {
        QAccessible::queryAccessibleInterface(control<PanelButton>(*form, "Pan_Start"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // QTRY_VERIFY keeps polling, so the arming may finish later in the event loop.
        QTRY_VERIFY(tolvex::testing::armed(*form));
    }

    // Armed with no notification area, the minimised window is locked: pressing does nothing.
    void aDisabledPanelOffersNoPress()
    {
        auto* cancel = control<PanelButton>(*form, "Pan_Cancel");
        // Disabling Cancel directly stands for the locked state that the comment above describes.
        cancel->setEnabled(false);
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(cancel)->actionInterface();
        QVERIFY(!actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // The press is sent anyway. The 50 ms wait gives any close a chance to happen before the
        // window is seen still visible.
        actions->doAction(QAccessibleActionInterface::pressAction());
        QTest::qWait(50);
        QVERIFY(form->isVisible());
    }

    void pressingCancelCloses()
    {
        QAccessible::queryAccessibleInterface(control<PanelButton>(*form, "Pan_Cancel"))
            ->actionInterface()
            ->doAction(QAccessibleActionInterface::pressAction());
        // The close may come through the event loop, so the check is retried until the window is
        // hidden.
        QTRY_VERIFY(!form->isVisible());
    }
};

TOLVEX_WIDGET_TEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
