/*
 * Checks each road that ends the application. Esc, the Отмена panel, the close box and the end of
 * a firing must each make the event loop exit with 0 and leave the window hidden. It also checks
 * that closing an armed, minimised window asks first and that the alarm message has the right
 * caption, text, button and icon. answerBox sets the reply for a box that is about to open, and a
 * SeenBox handed to it records what that box showed.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "modal_box.h"
#include "panel_button.h"
#include "second_timer.h"
#include "test_main.h"
#include "tform1.h"

#include <QLineEdit>
#include <QTimer>

#include <functional>
#include <memory>

using tolvex::qt::FieldEdit;
using tolvex::qt::PanelButton;
using tolvex::qt::SecondTimer;
using tolvex::qt::TForm1;
using tolvex::testing::answerBox;
using tolvex::testing::control;
using tolvex::testing::runEventLoopUntilExit;
using tolvex::testing::SeenBox;
using tolvex::testing::tick;

// Registers the std::function column type so QFETCH can take a road from each data row.
Q_DECLARE_METATYPE(std::function<void(TForm1*)>)

class ClosingTest : public QObject {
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

    void everyRoadEndsTheApplication_data()
    {
        QTest::addColumn<std::function<void(TForm1*)>>("road");
        QTest::newRow("Esc") << std::function<void(TForm1*)>(
            [](TForm1* f) { QTest::keyClick(control<FieldEdit>(*f, "Edit_Mes"), Qt::Key_Escape); });
        QTest::newRow("Отмена") << std::function<void(TForm1*)>(
            [](TForm1* f) { QTest::mouseClick(control<PanelButton>(*f, "Pan_Cancel"), Qt::LeftButton); });
        QTest::newRow("close box") << std::function<void(TForm1*)>([](TForm1* f) { f->close(); });
        // The current minute fires at the first tick; dismissing the message ends the sequence.
        QTest::newRow("end of firing") << std::function<void(TForm1*)>([](TForm1* f) {
            tolvex::testing::setAlarmToTheCurrentMinute(*f);
            // The reply is arranged before the box opens, because the modal box would otherwise
            // block the road.
            answerBox("OK", nullptr, QStringLiteral("Время истекло !"));
            // Return in the hour field arms the alarm, and tick then runs one timer step instead
            // of waiting a real second.
            QTest::keyClick(control<FieldEdit>(*f, "Edit_H"), Qt::Key_Return);
            tick(*f);
        });
    }

    void everyRoadEndsTheApplication()
    {
        QFETCH(std::function<void(TForm1*)>, road);
        // singleShot with 0 runs the road only once runEventLoopUntilExit has started the loop, so
        // the exit it causes ends that loop.
        QTimer::singleShot(0, form.get(), [&] { road(form.get()); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QVERIFY(!form->isVisible());
    }

    // With no notification area the armed window stays minimised, and closing it asks first. Under
    // Wayland the compositor's close arrives as a non-spontaneous event, as close() sends it here.
    void closingTheArmedMinimisedWindowAsksFirst()
    {
        // Two hours ahead, so nothing rings while the closing is tested.
        form->alarm().Edit_H.setText(tolvex::testing::hourFromNow(2));
        QTest::mouseClick(control<PanelButton>(*form, "Pan_Start"), Qt::LeftButton);
        QVERIFY(form->isMinimized());

        SeenBox seen;
        answerBox("Нет", &seen);
        // close() returns false because the close is refused while the question decides.
        QVERIFY(!form->close());
        QTRY_COMPARE(seen.text, QStringLiteral("Отключить Звонок?"));
        // The short wait lets any late effect of "Нет" show before Timer2 is checked.
        QTest::qWait(50);
        QVERIFY(control<SecondTimer>(*form, "Timer2")->isEnabled());

        answerBox("Да");
        // With "Да" preset, this close switches the alarm off and ends the loop with 0.
        QTimer::singleShot(0, form.get(), [&] { form->close(); });
        QCOMPARE(runEventLoopUntilExit(), 0);
    }

    void theAlarmMessageIsCaptionedAlarmWithAnInformationIcon()
    {
        form->alarm().Edit_Mes.setText("Пора!");
        tolvex::testing::setAlarmToTheCurrentMinute(*form);
        SeenBox seen;
        answerBox("OK", &seen);
        QTimer::singleShot(0, form.get(), [&] {
            QTest::keyClick(control<FieldEdit>(*form, "Edit_H"), Qt::Key_Return);
            tick(*form);
        });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QCOMPARE(seen.caption, QStringLiteral("Alarm"));
        QCOMPARE(seen.text, QStringLiteral("Пора!"));
        // The message box offers only OK.
        QCOMPARE(seen.buttons, QStringList{"OK"});
        QVERIFY(seen.hasIcon);
    }
};

TOLVEX_WIDGET_TEST_MAIN(ClosingTest)
#include "closing_test.moc"
