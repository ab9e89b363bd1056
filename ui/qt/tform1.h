#pragma once

#include "alarm.h"
#include "qt_desktop.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QMenu;
class QMessageBox;
class QSystemTrayIcon;
class QToolButton;

namespace tolvex::qt {

class FieldCheckBox;
class FieldEdit;
class OpenDialog;
class PanelButton;
class RepeatLabel;
class SecondTimer;

// The program's one window: the alarm's fields as controls, the two panels that arm and quit,
// the file chooser, the two timers and the tray icon. The alarm's own logic is in `Alarm`.
class TForm1 final : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    TForm1();
    ~TForm1() override;

    Alarm& alarm() { return alarm_; }

    FieldEdit* Edit_H;
    QLabel* Lab_H;
    FieldEdit* Edit_M;
    QLabel* Lab_M;
    FieldCheckBox* CBox_Mess;
    FieldEdit* Edit_Mes;
    FieldCheckBox* CBox_File;
    QToolButton* SBut;
    FieldEdit* Edit_File;
    FieldCheckBox* CBox_Repeat;
    RepeatLabel* Lab_Repeat;
    FieldEdit* Edit_RM;
    FieldEdit* Edit_RK;
    PanelButton* Pan_Start;
    PanelButton* Pan_Cancel;
    SecondTimer* Timer1;
    SecondTimer* Timer2;
    OpenDialog* OpenDialog1 = nullptr;
    // Created by arming: Qt decides then between a StatusNotifierItem and an XEmbed icon, so a
    // notification area started after the program is used.
    QSystemTrayIcon* RxTrayIcon1 = nullptr;

    void Pan_StartMouseDown(PanelButton* sender);
    void Pan_StartMouseUp(PanelButton* sender);
    void Pan_StartClick();
    void Pan_CancelClick();
    void SButClick();
    void RxTrayIcon1Click();

    // Arming takes the window out of sight: hidden behind the tray icon, or, on a desktop with
    // no notification area, minimised to the taskbar, where closing it asks first.
    void hideWhileArmed();
    void showTrayIcon();
    // The program's own close, which never asks.
    void closeByProgram();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void connectControls();
    bool FormKeyPress(int key);
    void createTrayIcon();
    QMenu* createSwitchOffMenu();

    QtDesktop desktop_;
    Alarm alarm_;
    bool minimisedWhileArmed_ = false;
    bool closingByProgram_ = false;
    QPointer<QMessageBox> switchOffQuestion_;
};

// The main window, set as soon as it starts being built.
extern TForm1* Form1;

} // namespace tolvex::qt
