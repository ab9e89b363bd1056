#include "tform1.h"

#include "field_widgets.h"
#include "file_drop.h"
#include "form_layout.h"
#include "form_look.h"
#include "message_boxes.h"
#include "open_dialog.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "russian_translations.h"
#include "second_timer.h"
#include "status_notifier.h"
#include "texts.h"
#include "xembed_tray_clicks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QToolButton>

namespace tolvex::qt {

namespace {

QString textOf(const layout::Control& control)
{
    return QString::fromUtf8(control.text);
}

// Gives the object its name in the window as its object name, by which tests find it.
template <typename Object>
Object* named(Object* object, const char* name)
{
    object->setObjectName(QLatin1String(name));
    return object;
}

// Puts the control where the layout has it, with the layout's hint as its tooltip and the
// layout's name as the name a screen reader speaks.
template <typename Widget>
Widget* placed(Widget* widget, const layout::Control& control, const char* name)
{
    named(widget, name);
    widget->setGeometry(control.left, control.top, control.width, control.height);
    widget->setToolTip(QString::fromUtf8(control.hint));
    widget->setAccessibleName(QString::fromUtf8(control.name));
    return widget;
}

QLabel* makeLabel(const layout::Control& control, QWidget* parent)
{
    auto* label = new QLabel(textOf(control), parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

} // namespace

TForm1::TForm1(QtPlatform& platform)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint),
      alarm_(platform, *this)
{
    platform.setOwner(this);
    buildControls(platform);
    connectControls();
    alarm_.FormCreate();
}

void TForm1::buildControls(QtPlatform& platform)
{
    setFixedSize(layout::clientWidth, layout::clientHeight);
    move(QGuiApplication::primaryScreen()->geometry().center() - rect().center());
    applyFormLook(this);
    const WindowFontLent windowFont(*this);

    Edit_H = placed(new FieldEdit(alarm_.Edit_H, this), layout::Edit_H, "Edit_H");
    Lab_H = placed(makeLabel(layout::Lab_H, this), layout::Lab_H, "Lab_H");
    Edit_M = placed(new FieldEdit(alarm_.Edit_M, this), layout::Edit_M, "Edit_M");
    Lab_M = placed(makeLabel(layout::Lab_M, this), layout::Lab_M, "Lab_M");
    CBox_Mess =
        placed(new FieldCheckBox(textOf(layout::CBox_Mess), alarm_.CBox_Mess, this), layout::CBox_Mess, "CBox_Mess");
    Edit_Mes = placed(new FieldEdit(alarm_.Edit_Mes, this), layout::Edit_Mes, "Edit_Mes");
    CBox_File =
        placed(new FieldCheckBox(textOf(layout::CBox_File), alarm_.CBox_File, this), layout::CBox_File, "CBox_File");
    SBut = placed(new QToolButton(this), layout::SBut, "SBut");
    Edit_File = placed(new FieldEdit(alarm_.Edit_File, this), layout::Edit_File, "Edit_File");
    acceptFileDrops(Edit_File, alarm_.Edit_File);
    CBox_Repeat = placed(new FieldCheckBox(textOf(layout::CBox_Repeat), alarm_.CBox_Repeat, this), layout::CBox_Repeat,
                         "CBox_Repeat");
    Edit_RM = placed(new FieldEdit(alarm_.Edit_RM, this), layout::Edit_RM, "Edit_RM");
    Edit_RK = placed(new FieldEdit(alarm_.Edit_RK, this), layout::Edit_RK, "Edit_RK");
    Lab_Repeat =
        placed(new RepeatLabel(textOf(layout::Lab_Repeat), Edit_RM, Edit_RK, this), layout::Lab_Repeat, "Lab_Repeat");
    Pan_Start = placed(new PanelButton(textOf(layout::Pan_Start), this), layout::Pan_Start, "Pan_Start");
    Pan_Cancel = placed(new PanelButton(textOf(layout::Pan_Cancel), this), layout::Pan_Cancel, "Pan_Cancel");
    // The two small fields lie over the label's runs of spaces.
    Lab_Repeat->lower();

    SBut->setAutoRaise(true);
    SBut->setFocusPolicy(Qt::NoFocus);
    SBut->setIcon(folderIcon());
    SBut->setIconSize(QSize(16, 16));

    for (QWidget* label :
         {static_cast<QWidget*>(Lab_H), static_cast<QWidget*>(Lab_M), static_cast<QWidget*>(Lab_Repeat),
          static_cast<QWidget*>(CBox_Mess), static_cast<QWidget*>(CBox_File), static_cast<QWidget*>(CBox_Repeat)})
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

    Timer1 = named(new SecondTimer(platform, alarm_, this), "Timer1");
    Timer2 = named(new SecondTimer(platform, alarm_, this), "Timer2");

    setWindowTitle(toQString(alarm_.caption.value()));
    alarm_.caption.watch([this] { setWindowTitle(toQString(alarm_.caption.value())); });
}

void TForm1::createTrayIcon()
{
    RxTrayIcon1 = named(new QSystemTrayIcon(applicationIcon(), this), "RxTrayIcon1");
    // KDE and XFCE call Activate on a left click and ContextMenu on a right one.
    connect(RxTrayIcon1, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::Context)
            RxTrayIcon1Click();
    });
    // GNOME's AppIndicator and waybar open the item's menu on a click instead. An XEmbed icon
    // would pop the same menu up on a right click, so it gets none.
    if (statusNotifierHostRegistered())
        RxTrayIcon1->setContextMenu(createSwitchOffMenu());

    auto* xembedClicks = new XEmbedTrayClicks(this);
    qApp->installEventFilter(xembedClicks);
    connect(xembedClicks, &XEmbedTrayClicks::clicked, this, &TForm1::RxTrayIcon1Click);
}

// One entry, which asks as a click does: the question stays the only way to switch off.
QMenu* TForm1::createSwitchOffMenu()
{
    auto* menu = new QMenu(this);
    connect(menu->addAction(QString::fromUtf8(texts::switchOffQuestion)), &QAction::triggered, this,
            &TForm1::RxTrayIcon1Click);
    return menu;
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

    // The window sees every key before the focused control.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyPress(*static_cast<QKeyEvent*>(event));
    return QWidget::eventFilter(watched, event);
}

// True when the key is used up and the focused control never sees it.
bool TForm1::FormKeyPress(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Escape:
        return alarm_.FormKeyPress(escapeKey);
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return alarm_.FormKeyPress(enterKey);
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
    alarm_.Pan_CancelClick();
}

void TForm1::SButClick()
{
    // Built on first use: a file dialog costs more to build than the rest of the window.
    if (!OpenDialog1) {
        useRussianQtTexts();
        OpenDialog1 = named(new OpenDialog(this), "OpenDialog1");
    }
    if (const auto path = OpenDialog1->choose())
        alarm_.Edit_File.setText(toStdString(*path));
}

void TForm1::RxTrayIcon1Click()
{
    alarm_.RxTrayIcon1Click();
}

void TForm1::hideForm()
{
    hide();
}

// Made now, not at start: Qt chooses between a StatusNotifierItem and an XEmbed icon when the
// icon is made, so a notification area that started after the program is used.
bool TForm1::showTrayIcon(const std::string& tooltip)
{
    createTrayIcon();
    // Qt hears no hovering over most tray icons, so the tooltip follows the caption instead.
    RxTrayIcon1->setToolTip(toQString(tooltip));
    RxTrayIcon1->show();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TForm1::setTrayTooltip(const std::string& tooltip)
{
    RxTrayIcon1->setToolTip(toQString(tooltip));
}

// The window stays only as a way to switch the alarm off: nothing may change an armed alarm.
void TForm1::minimiseForm()
{
    for (QWidget* child : findChildren<QWidget*>())
        child->setEnabled(false);
    showMinimized();
}

void TForm1::closeForm()
{
    closingByProgram_ = true;
    close();
}

void TForm1::setTimerEnabled(Timer timer, bool enabled)
{
    (timer == Timer::Timer1 ? Timer1 : Timer2)->setEnabled(enabled);
}

void TForm1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::ThemeChange)
        followDesktopFont();
    QWidget::changeEvent(event);
}

// Whether a close came from the user cannot be read from the event: under Wayland the
// compositor's close request arrives as a non-spontaneous one.
void TForm1::closeEvent(QCloseEvent* event)
{
    if (!closingByProgram_ && !alarm_.FormCloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    alarm_.FormClose();
    if (RxTrayIcon1)
        RxTrayIcon1->hide();
    QCoreApplication::exit(0);
}

} // namespace tolvex::qt
