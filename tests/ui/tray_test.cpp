#include "field_widgets.h"
#include "form_helpers.h"
#include "modal_box.h"
#include "panel_button.h"
#include "test_main.h"
#include "tform1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTimer>

#include <memory>

using tolvex::qt::PanelButton;
using tolvex::qt::TForm1;
using tolvex::testing::answerBox;
using tolvex::testing::armed;
using tolvex::testing::buttonOf;
using tolvex::testing::runEventLoopUntilExit;
using tolvex::testing::SeenBox;
using tolvex::testing::tick;
using tolvex::testing::whenBoxShows;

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

    QSystemTrayIcon* trayIcon() const { return tolvex::testing::control<QSystemTrayIcon>(*form, "RxTrayIcon1"); }
    void click(QSystemTrayIcon::ActivationReason reason) { emit trayIcon()->activated(reason); }
    void arm() { QTest::mouseClick(tolvex::testing::control<PanelButton>(*form, "Pan_Start"), Qt::LeftButton); }

    // Arms an alarm a good hour away, so that it does not ring during the test.
    void armForLater()
    {
        form->alarm().Edit_H.setText(tolvex::testing::hourFromNow(2));
        form->alarm().Edit_M.setText("00");
        arm();
        QVERIFY(armed(*form));
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    void cleanup() { form.reset(); }

    // Created by arming, so that a notification area started after the program is found.
    void inactiveUntilArmingThenShowsTheCaptionAsTooltip()
    {
        QVERIFY(!form->findChild<QSystemTrayIcon*>(QStringLiteral("RxTrayIcon1")));
        armForLater();
        QVERIFY(trayIcon()->isVisible());
        QCOMPARE(trayIcon()->toolTip(), form->windowTitle());

        // A repeat moving the alarm time shows in the tooltip.
        form->alarm().Edit_H.setText("12");
        form->alarm().Edit_M.setText("5");
        QCOMPARE(trayIcon()->toolTip(), QStringLiteral("Звонок в 12:5"));
    }

    // A StatusNotifierItem tray passes the name on to its host and sends pictures up to 64 px.
    void theIconCarriesTheInstalledNameAndSharpPictures()
    {
        armForLater();
        const QIcon icon = trayIcon()->icon();
        QCOMPARE(icon.name(), QStringLiteral("org.tolvex.Tolvex"));
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(64, 64)));
        QCOMPARE(icon.pixmap(QSize(64, 64)).size(), QSize(64, 64));
    }

    // With no StatusNotifierItem host the icon gets no menu: an XEmbed icon would pop it up.
    void withoutAStatusNotifierHostTheIconHasNoMenu()
    {
        armForLater();
        QVERIFY(!trayIcon()->contextMenu());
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
        QVERIFY(armed(*form));
        QVERIFY(trayIcon()->isVisible());
    }

    void yesEndsTheProgramAndRemovesTheIcon()
    {
        armForLater();
        answerBox("Да");
        QTimer::singleShot(0, form.get(), [this] { click(QSystemTrayIcon::Context); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QVERIFY(!trayIcon()->isVisible());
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
        QVERIFY(armed(*form));
    }

    // Qt's XEmbed icon is a widget of its own with this name; the question waits for the release.
    void anXEmbedClickAsksOnTheReleaseOnTheIcon_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<QPoint>("releasedAt");
        QTest::addColumn<bool>("asks");
        QTest::newRow("left, released on it") << Qt::LeftButton << QPoint(10, 10) << true;
        QTest::newRow("right, released on it") << Qt::RightButton << QPoint(10, 10) << true;
        QTest::newRow("left, dragged off") << Qt::LeftButton << QPoint(60, 10) << false;
        QTest::newRow("right, dragged off") << Qt::RightButton << QPoint(10, -30) << false;
        QTest::newRow("middle") << Qt::MiddleButton << QPoint(10, 10) << false;
    }

    void anXEmbedClickAsksOnTheReleaseOnTheIcon()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(QPoint, releasedAt);
        QFETCH(bool, asks);
        armForLater();
        QWidget icon;
        icon.setObjectName(QStringLiteral("QSystemTrayIconSys"));
        icon.setGeometry(300, 300, 22, 22);
        icon.show();
        QVERIFY(QTest::qWaitForWindowExposed(&icon));

        QTest::mousePress(&icon, button, {}, QPoint(10, 10));
        QTest::qWait(50);
        QCOMPARE(openMessageBoxes(), 0);
        QTest::mouseRelease(&icon, button, {}, releasedAt);
        if (asks)
            QTRY_COMPARE(openMessageBoxes(), 1);
        else
            QTest::qWait(100);
        QCOMPARE(openMessageBoxes(), asks ? 1 : 0);
    }

    // While the alarm's message waits, the tray is served: its question opens over the message,
    // and a Yes ends the program at once, message and all.
    void aYesWhileTheAlarmMessageIsOpenEndsAtOnce()
    {
        tolvex::testing::setAlarmToTheCurrentMinute(*form);
        arm();
        QWidget icon;
        icon.setObjectName(QStringLiteral("QSystemTrayIconSys"));
        icon.setGeometry(300, 300, 22, 22);
        QPointer<QMessageBox> message;
        QPointer<QWidget> blocking;
        whenBoxShows(QStringLiteral("Время истекло !"), [&](QMessageBox* box) {
            message = box;
            icon.show();
            QVERIFY(QTest::qWaitForWindowExposed(&icon));
            QTest::mouseClick(&icon, Qt::LeftButton, {}, QPoint(10, 10));
            whenBoxShows(QStringLiteral("Отключить Звонок?"), [&](QMessageBox* question) {
                blocking = QApplication::activeModalWidget();
                QTest::mouseClick(buttonOf(question, QStringLiteral("Да")), Qt::LeftButton);
            });
        });
        QTimer::singleShot(0, form.get(), [this] { tick(*form); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QVERIFY(!message); // gone with the program, never answered
        QVERIFY2(!blocking, "a modal box would shut the tray icon out");
    }

    // The question is open first; the alarm's message comes over it. Both stay answerable: the
    // question's Yes, clicked while the message waits, ends the program at once.
    void theQuestionStaysAnswerableUnderTheAlarmMessage()
    {
        tolvex::testing::setAlarmToTheCurrentMinute(*form);
        arm();
        click(QSystemTrayIcon::Trigger);
        QPointer<QWidget> blocking;
        whenBoxShows(QStringLiteral("Время истекло !"), [&](QMessageBox*) {
            whenBoxShows(QStringLiteral("Отключить Звонок?"), [&](QMessageBox* question) {
                blocking = QApplication::activeModalWidget();
                QTest::mouseClick(buttonOf(question, QStringLiteral("Да")), Qt::LeftButton);
            });
        });
        QTimer::singleShot(0, form.get(), [this] { tick(*form); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QCOMPARE(openMessageBoxes(), 0);
        QVERIFY2(!blocking, "a modal box would keep the other one from being answered");
    }

    // The question is modal but the timers go on: the alarm rings and shows its message over it.
    void theAlarmFiresWhileTheQuestionIsOpen()
    {
        tolvex::testing::setAlarmToTheCurrentMinute(*form);
        arm();
        QVERIFY(armed(*form));
        int openAtFiring = 0;
        answerBox("OK", nullptr, QStringLiteral("Время истекло !"), [&] { openAtFiring = openMessageBoxes(); });
        QTimer::singleShot(0, form.get(), [this] { click(QSystemTrayIcon::Trigger); });
        QTimer::singleShot(0, form.get(), [this] { tick(*form); });
        QCOMPARE(runEventLoopUntilExit(), 0);
        QCOMPARE(openAtFiring, 2);
    }
};

TOLVEX_WIDGET_TEST_MAIN(TrayTest)
#include "tray_test.moc"
