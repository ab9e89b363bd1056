#include "tform1.h"

#include "field_widgets.h"
#include "form_look.h"
#include "message_boxes.h"
#include "open_dialog.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "second_timer.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace tolvex::qt {

TForm1* Form1 = nullptr;

namespace {

constexpr QSize clientSize{144, 210};

QLabel* makeLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

TForm1::TForm1()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      desktop_(*this), alarm_(desktop_)
{
    Form1 = this;
    buildControls();
    connectControls();
    alarm_.FormCreate();
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::buildControls()
{
    setFixedSize(clientSize);
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    applyFormLook(this);

    Edit_H = new FieldEdit(alarm_.Edit_H, this);
    Lab_H = makeLabel(QStringLiteral("час."), this);
    Edit_M = new FieldEdit(alarm_.Edit_M, this);
    Lab_M = makeLabel(QStringLiteral("мин."), this);
    CBox_Mess = new FieldCheckBox(QStringLiteral("Показать сообщение"), alarm_.CBox_Mess, this);
    Edit_Mes = new FieldEdit(alarm_.Edit_Mes, this);
    CBox_File = new FieldCheckBox(QStringLiteral("Открыть файл"), alarm_.CBox_File, this);
    SBut = new QToolButton(this);
    Edit_File = new FieldEdit(alarm_.Edit_File, this);
    CBox_Repeat = new FieldCheckBox(QStringLiteral("Повторять действия"), alarm_.CBox_Repeat, this);
    Edit_RM = new FieldEdit(alarm_.Edit_RM, this);
    Edit_RK = new FieldEdit(alarm_.Edit_RK, this);
    Lab_Repeat = new RepeatLabel(QStringLiteral("через           мин.        раз"), Edit_RM, Edit_RK, this);
    Pan_Start = new PanelButton(QStringLiteral("Запуск"), this);
    Pan_Cancel = new PanelButton(QStringLiteral("Отмена"), this);

    Edit_H->setGeometry(8, 8, 25, 17);
    Lab_H->setGeometry(40, 8, 20, 17);
    Edit_M->setGeometry(72, 8, 25, 17);
    Lab_M->setGeometry(104, 8, 23, 17);
    CBox_Mess->setGeometry(8, 32, 128, 17);
    Edit_Mes->setGeometry(8, 56, 128, 21);
    CBox_File->setGeometry(8, 84, 97, 17);
    SBut->setGeometry(112, 84, 25, 17);
    Edit_File->setGeometry(8, 108, 128, 21);
    CBox_Repeat->setGeometry(8, 136, 128, 17);
    Lab_Repeat->setGeometry(8, 160, 128, 17);
    Edit_RM->setGeometry(42, 160, 24, 17);
    Edit_RK->setGeometry(97, 160, 16, 17);
    Pan_Start->setGeometry(8, 184, 60, 18);
    Pan_Cancel->setGeometry(76, 184, 60, 18);
    // The two small fields lie over the label's runs of spaces.
    Lab_Repeat->lower();

    SBut->setAutoRaise(true);
    SBut->setFocusPolicy(Qt::NoFocus);
    SBut->setIcon(folderIcon());
    SBut->setIconSize(QSize(16, 16));
    SBut->setToolTip(QStringLiteral("Выбрать файл для запуска"));
    Pan_Start->setToolTip(QStringLiteral("Запустить будильник"));
    Pan_Cancel->setToolTip(QStringLiteral("Выйти из программы"));

    for (QWidget* label : {static_cast<QWidget*>(Lab_H), static_cast<QWidget*>(Lab_M), static_cast<QWidget*>(Lab_Repeat),
                           static_cast<QWidget*>(CBox_Mess), static_cast<QWidget*>(CBox_File),
                           static_cast<QWidget*>(CBox_Repeat)})
        applyLabelLook(label);
    applyPanelLook(Pan_Start);
    applyPanelLook(Pan_Cancel);

    setTabOrder(Edit_H, Edit_M);
    setTabOrder(Edit_M, CBox_Mess);
    setTabOrder(CBox_Mess, Edit_Mes);
    setTabOrder(Edit_Mes, CBox_File);
    setTabOrder(CBox_File, Edit_File);
    setTabOrder(Edit_File, CBox_Repeat);
    setTabOrder(CBox_Repeat, Edit_RM);
    setTabOrder(Edit_RM, Edit_RK);

    bindEnabled(SBut, alarm_.SBut);
    bindEnabled(Lab_Repeat, alarm_.Lab_Repeat);

    Timer1 = new SecondTimer(this);
    Timer2 = new SecondTimer(this);

    RxTrayIcon1 = new QSystemTrayIcon(trayIcon(), this);

    setWindowTitle(toQString(alarm_.caption.value()));
    alarm_.caption.watch([this] {
        const QString caption = toQString(alarm_.caption.value());
        setWindowTitle(caption);
        // Qt hears no hovering over most tray icons, so the tooltip follows the caption instead.
        RxTrayIcon1->setToolTip(caption);
    });
    RxTrayIcon1->setToolTip(windowTitle());
}

void TForm1::connectControls()
{
    for (PanelButton* panel : {Pan_Start, Pan_Cancel}) {
        connect(panel, &PanelButton::mouseDown, this, &TForm1::Pan_StartMouseDown);
        connect(panel, &PanelButton::mouseUp, this, &TForm1::Pan_StartMouseUp);
    }
    connect(Pan_Start, &PanelButton::clicked, this, &TForm1::Pan_StartClick);
    connect(Pan_Cancel, &PanelButton::clicked, this, &TForm1::Pan_CancelClick);
    connect(SBut, &QToolButton::clicked, this, &TForm1::SButClick);
    connect(Timer1, &SecondTimer::timeout, this, [this] { alarm_.Timer1Timer(); });
    connect(Timer2, &SecondTimer::timeout, this, [this] { alarm_.Timer2Timer(); });
    // Queued: the question must not run inside the tray icon's own mouse handling, since a Yes
    // removes that icon.
    connect(
        RxTrayIcon1, &QSystemTrayIcon::activated, this,
        [this](QSystemTrayIcon::ActivationReason reason) {
            if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
                RxTrayIcon1Click();
        },
        Qt::QueuedConnection);

    // The window sees every key before the focused control.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(static_cast<QKeyEvent*>(event)->key());
    return QWidget::eventFilter(watched, event);
}

// Esc closes the window and goes on to the control; Enter arms and never reaches the control.
bool TForm1::FormKeyPress(int key)
{
    switch (key) {
    case Qt::Key_Escape:
        close();
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Pan_StartClick();
        return true;
    default:
        return false;
    }
}

void TForm1::Pan_StartMouseDown(PanelButton* sender)
{
    sender->setBevelOuter(PanelButton::Bevel::Lowered);
}

void TForm1::Pan_StartMouseUp(PanelButton* sender)
{
    sender->setBevelOuter(PanelButton::Bevel::Raised);
}

void TForm1::Pan_StartClick()
{
    alarm_.Pan_StartClick();
}

void TForm1::Pan_CancelClick()
{
    close();
}

void TForm1::SButClick()
{
    // Built on first use: a file dialog costs more to build than the rest of the window.
    if (!OpenDialog1)
        OpenDialog1 = createOpenDialog(this);
    if (const auto path = chooseFile(OpenDialog1))
        alarm_.Edit_File.setText(toStdString(*path));
}

void TForm1::RxTrayIcon1Click()
{
    if (confirmSwitchOff())
        close();
}

// One question at a time: a double click, or a click while it is open, asks no second one.
bool TForm1::confirmSwitchOff()
{
    if (askingToSwitchOff_)
        return false;
    askingToSwitchOff_ = true;
    const bool yes = askSwitchOff(this);
    askingToSwitchOff_ = false;
    return yes;
}

void TForm1::hideWhileArmed()
{
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        hide();
        return;
    }
    // Nothing may change an armed alarm: the window stays only as a way to switch it off.
    for (QWidget* child : findChildren<QWidget*>())
        child->setEnabled(false);
    minimisedWhileArmed_ = true;
    showMinimized();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    if (minimisedWhileArmed_ && event->spontaneous() && !confirmSwitchOff()) {
        event->ignore();
        return;
    }
    event->accept();
    alarm_.FormClose();
    RxTrayIcon1->hide();
    QCoreApplication::exit(0);
}

} // namespace tolvex::qt
