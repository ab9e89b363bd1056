#include "form_helpers.h"
#include "field_widgets.h"
#include "modal_box.h"
#include "second_timer.h"
#include "tform1.h"
#include "test_main.h"

#include <QApplication>
#include <QMessageBox>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

using tolvex::qt::TForm1;
using tolvex::testing::answerBox;
using tolvex::testing::runEventLoopUntilExit;
using tolvex::testing::SeenBox;

namespace {

int openMessageBoxes()
{
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        open += qobject_cast<QMessageBox*>(w) && w->isVisible() ? 1 : 0;
    return open;
}

} // namespace

class TrayTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    bool armed() const { return form->Timer1->isEnabled() && form->Timer2->isEnabled(); }
    void click(QSystemTrayIcon::ActivationReason reason) { emit form->RxTrayIcon1->activated(reason); }

    // Arms an alarm a good hour away, so that it does not ring during the test.
    void armForLater()
    {
        const int inAnHour = (QTime::currentTime().hour() + 2) % 24;
        form->alarm().Edit_H.setText(std::to_string(inAnHour));
        form->alarm().Edit_M.setText("00");
        form->Pan_StartClick();
        QVERIFY(armed());
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    void inactiveUntilArmingThenShowsTheCaptionAsTooltip()
    {
        QVERIFY(!form->RxTrayIcon1->isVisible());
        armForLater();
        QVERIFY(form->RxTrayIcon1->isVisible());
        QCOMPARE(form->RxTrayIcon1->toolTip(), form->windowTitle());

        // A repeat moving the alarm time shows in the tooltip.
        form->alarm().Edit_H.setText("12");
        form->alarm().Edit_M.setText("5");
        QCOMPARE(form->RxTrayIcon1->toolTip(), QStringLiteral("Звонок в 12:5"));
        QCOMPARE(form->RxTrayIcon1->icon().availableSizes().value(0), QSize(16, 16));
    }

    void aClickAsksAndNoLeavesTheAlarmArmed_data()
    {
        QTest::addColumn<QSystemTrayIcon::ActivationReason>("reason");
        QTest::newRow("left") << QSystemTrayIcon::Trigger;
        QTest::newRow("right") << QSystemTrayIcon::Context;
    }

    void aClickAsksAndNoLeavesTheAlarmArmed()
    {
        QFETCH(QSystemTrayIcon::ActivationReason, reason);
        armForLater();
        SeenBox seen;
        answerBox("Нет", &seen);
        click(reason);
        QTRY_COMPARE(seen.caption, QStringLiteral("Alarm"));
        QCOMPARE(seen.text, QStringLiteral("Отключить Звонок?"));
        QCOMPARE(seen.buttons, (QStringList{"Да", "Нет"}));
        QVERIFY(!seen.hasIcon);
        QVERIFY(armed());
        QVERIFY(form->RxTrayIcon1->isVisible());
    }

    void yesEndsTheProgramAndRemovesTheIcon()
    {
        armForLater();
        answerBox("Да");
        QTimer::singleShot(0, form.get(), [this] { click(QSystemTrayIcon::Context); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QVERIFY(!form->RxTrayIcon1->isVisible());
    }

    void middleAndDoubleClicksAskNothing()
    {
        armForLater();
        click(QSystemTrayIcon::MiddleClick);
        click(QSystemTrayIcon::DoubleClick);
        QTest::qWait(100);
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aDoubleClickAsksOnce()
    {
        armForLater();
        int openWhileAsking = 0;
        answerBox("Нет", nullptr, {}, [&] {
            click(QSystemTrayIcon::DoubleClick);
            click(QSystemTrayIcon::Trigger);
            QTest::qWait(100);
            openWhileAsking = openMessageBoxes();
        });
        click(QSystemTrayIcon::Trigger);
        QTRY_COMPARE(openWhileAsking, 1);
        QVERIFY(armed());
    }

    // The question is modal but the timers go on: the alarm rings and shows its message over it.
    void theAlarmFiresWhileTheQuestionIsOpen()
    {
        tolvex::testing::setAlarmToTheCurrentMinute(*form);
        form->Pan_StartClick();
        QVERIFY(armed());
        int openAtFiring = 0;
        answerBox("OK", nullptr, QStringLiteral("Время истекло !"), [&] { openAtFiring = openMessageBoxes(); });
        QTimer::singleShot(0, form.get(), [this] { click(QSystemTrayIcon::Trigger); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QCOMPARE(openAtFiring, 2);
    }
};

TOLVEX_WIDGET_TEST_MAIN(TrayTest)
#include "tray_test.moc"
