#pragma once

#include "alarm.h"
#include "qt_platform.h"
#include "window.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QMenu;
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
// the file chooser, the two timers and the tray icon. The logic, the window's own rules included,
// is in `Alarm`; this class builds the controls, binds them and passes events on.
class TForm1 final : public QWidget, public Window {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)

public:
    explicit TForm1(QtPlatform& platform);

    // The alarm whose fields the controls show.
    Alarm& alarm() { return alarm_; }

    void hideForm() override;
    bool showTrayIcon(const std::string& tooltip) override;
    void setTrayTooltip(const std::string& tooltip) override;
    void minimiseForm() override;
    // The program's own close, which never asks.
    void closeForm() override;
    void setTimerEnabled(Timer timer, bool enabled) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Each has its name here as its object name too, by which tests find it.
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

    void buildControls(QtPlatform& platform);
    void connectControls();
    bool FormKeyPress(const QKeyEvent& event);
    void createTrayIcon();
    QMenu* createSwitchOffMenu();

    Alarm alarm_;
    bool closingByProgram_ = false;
};

} // namespace tolvex::qt
