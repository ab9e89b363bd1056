#include "tform1.h"

#include "field_widgets.h"
#include "form_layout.h"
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

QString textOf(const layout::Control& control)
{
    return QString::fromUtf8(control.text);
}

// Puts the control where the layout has it, with the layout's hint as its tooltip.
template <typename Widget>
Widget* placed(Widget* widget, const layout::Control& control)
{
    widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setToolTip(QString::fromUtf8(control.hint));
    return widget;
}

QLabel* makeLabel(const layout::Control& control, QWidget* parent)
{
    auto* label = new QLabel(textOf(control), parent);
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
    setFixedSize(layout::clientWidth, layout::clientHeight);
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    applyFormLook(this);

    Edit_H = placed(new FieldEdit(alarm_.Edit_H, this), layout::Edit_H);
    Lab_H = placed(makeLabel(layout::Lab_H, this), layout::Lab_H);
    Edit_M = placed(new FieldEdit(alarm_.Edit_M, this), layout::Edit_M);
    Lab_M = placed(makeLabel(layout::Lab_M, this), layout::Lab_M);
    CBox_Mess = placed(new FieldCheckBox(textOf(layout::CBox_Mess), alarm_.CBox_Mess, this), layout::CBox_Mess);
    Edit_Mes = placed(new FieldEdit(alarm_.Edit_Mes, this), layout::Edit_Mes);
    CBox_File = placed(new FieldCheckBox(textOf(layout::CBox_File), alarm_.CBox_File, this), layout::CBox_File);
    SBut = placed(new QToolButton(this), layout::SBut);
    Edit_File = placed(new FieldEdit(alarm_.Edit_File, this), layout::Edit_File);
    CBox_Repeat =
        placed(new FieldCheckBox(textOf(layout::CBox_Repeat), alarm_.CBox_Repeat, this), layout::CBox_Repeat);
    Edit_RM = placed(new FieldEdit(alarm_.Edit_RM, this), layout::Edit_RM);
    Edit_RK = placed(new FieldEdit(alarm_.Edit_RK, this), layout::Edit_RK);
    Lab_Repeat = placed(new RepeatLabel(textOf(layout::Lab_Repeat), Edit_RM, Edit_RK, this), layout::Lab_Repeat);
    Pan_Start = placed(new PanelButton(textOf(layout::Pan_Start), this), layout::Pan_Start);
    Pan_Cancel = placed(new PanelButton(textOf(layout::Pan_Cancel), this), layout::Pan_Cancel);
    // The two small fields lie over the label's runs of spaces.
    Lab_Repeat->lower();

    SBut->setAutoRaise(true);
    SBut->setFocusPolicy(Qt::NoFocus);
    SBut->setIcon(folderIcon());
    SBut->setIconSize(QSize(16, 16));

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

    Timer1 = new SecondTimer(alarm_, this);
    Timer2 = new SecondTimer(alarm_, this);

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
