#include "form_look.h"

#include "picture_icon.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QWidget>

namespace tolvex::qt {
namespace {

const QColor navy{0x00, 0x00, 0x80};

// "MS Sans Serif" 8 pt is 11 pixels high at 96 dpi. Where it is missing (any Linux desktop), a
// narrow sans takes its place: at that size the common ones (DejaVu Sans, Liberation Sans) are
// too wide for the check boxes and labels of this small window.
//
// The first of them installed is named alone: for each family it does not find, Qt works out a
// list of fallbacks by sorting every installed font, which costs milliseconds at start.
QStringList formFamilies()
{
    static const QStringList families = [] {
        const QStringList wanted{QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans Narrow"),
                                 QStringLiteral("Nimbus Sans Narrow"), QStringLiteral("DejaVu Sans Condensed")};
        const QStringList installed = QFontDatabase::families();
        for (const QString& family : wanted)
            if (installed.contains(family, Qt::CaseInsensitive))
                return QStringList{family};
        return wanted;
    }();
    return families;
}

QFont formFont(bool bold)
{
    QFont font;
    font.setFamilies(formFamilies());
    font.setPixelSize(11);
    font.setBold(bold);
    return font;
}

void setNavyText(QWidget* widget, bool bold)
{
    widget->setFont(formFont(bold));
    QPalette palette = widget->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive})
        palette.setColor(group, QPalette::WindowText, navy);
    widget->setPalette(palette);
}

} // namespace

void applyFormLook(QWidget* form)
{
    form->setFont(formFont(true));
    QPalette palette = form->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Window, palette.color(group, QPalette::Button));
    form->setPalette(palette);
    form->setAutoFillBackground(true);
}

void applyLabelLook(QWidget* label)
{
    setNavyText(label, false);
}

void applyPanelLook(QWidget* panel)
{
    setNavyText(panel, true);
}

// QGuiApplication's setFont, not QApplication's, which would also drop the fonts a desktop theme
// gives menus, tooltips and other classes of widget.
WindowFontLent::WindowFontLent(const QWidget& form) : desktopFont_(QGuiApplication::font())
{
    QGuiApplication::setFont(form.font());
}

WindowFontLent::~WindowFontLent()
{
    QGuiApplication::setFont(desktopFont_);
}

void followDesktopFont()
{
    QGuiApplication::setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
}

// A scaled screen takes the next larger picture instead of blowing the 16 px one up.
QIcon folderIcon()
{
    return pictureIcon({{"folder.png"},
                        {"folder-24.png"},
                        {"folder-32.png"},
                        {"folder-48.png"},
                        {"folder-64.png"},
                        {"folder-disabled.png", QIcon::Disabled},
                        {"folder-disabled-24.png", QIcon::Disabled},
                        {"folder-disabled-32.png", QIcon::Disabled},
                        {"folder-disabled-48.png", QIcon::Disabled},
                        {"folder-disabled-64.png", QIcon::Disabled}});
}

// Up to 64 px: the largest a StatusNotifierItem tray sends over D-Bus, and as large as window
// lists draw a window's own icon. Larger ones come from the installed theme.
QIcon applicationIcon()
{
    return pictureIcon({{"tolvex-16.png"}, {"tolvex-32.png"}, {"tolvex-48.png"}, {"tolvex-64.png"}},
                       QStringLiteral("org.tolvex.Tolvex"));
}

} // namespace tolvex::qt
