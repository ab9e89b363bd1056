/*
 * Compares the window's fixed layout with set values: its size, flags, title and centring, and
 * each control's geometry, text, enabled state, tool tip, font and colour. It also checks the tab
 * order, that texts fit their boxes, and the folder button's and application icon's pictures at
 * several sizes and scales. init makes a fresh window per case without showing it; only tabOrder
 * shows it, since focus moves only in an active window. The hour and minute fields are set to 12
 * and 00 so that the title and texts do not depend on the test clock. Data-driven cases take the
 * control's object name from the row tag.
 */
#include "field_widgets.h"
#include "form_helpers.h"
#include "form_look.h"
#include "panel_button.h"
#include "repeat_label.h"
#include "test_main.h"
#include "tform1.h"

#include <QCheckBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

using tolvex::qt::FieldCheckBox;
using tolvex::qt::TForm1;

namespace {

// The shown text of an edit, label or check box; any other type, such as the folder tool button,
// gives an empty string, which is why SBut's row expects none.
QString textOf(const QWidget* widget)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(widget))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->text();
    return {};
}

// The text colour that fonts() expects of the labels, check boxes and panels.
const QColor navy{0, 0, 128};

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TForm1> form;

    // Defaults to QWidget, so cases that only read geometry, fonts or palettes need not name a
    // type.
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        return tolvex::testing::control<Control>(*form, name);
    }

private slots:
    void init()
    {
        form = std::make_unique<TForm1>(tolvex::testing::testPlatform());
        // The defaults, as the layout has them before the first fill from the clock.
        form->alarm().Edit_H.setText("12");
        form->alarm().Edit_M.setText("00");
    }
    void cleanup() { form.reset(); }

    void window()
    {
        QCOMPARE(form->size(), QSize(144, 210));
        // A minimum equal to the maximum fixes the size, so the window cannot be resized.
        QCOMPARE(form->minimumSize(), form->maximumSize());
        const auto flags = form->windowFlags();
        QVERIFY(flags & Qt::WindowStaysOnTopHint);
        QVERIFY(flags & Qt::WindowCloseButtonHint);
        QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        // The title is built from the 12 and 00 that init puts in the fields.
        QCOMPARE(form->windowTitle(), QStringLiteral("Звонок в 12:00"));
        QCOMPARE(form->palette().color(QPalette::Window), form->palette().color(QPalette::Button));
        QVERIFY(form->font().bold());
        QCOMPARE(form->font().pixelSize(), 11);
        // The frame, not just the client area, is centred on the primary screen.
        QCOMPARE(form->frameGeometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    }

    // Each row's tag is a control's object name, so controls() can look the widget up by it.
    void controls_data()
    {
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("hint");

        QTest::newRow("Edit_H") << QRect(8, 8, 25, 17) << "12" << true << "";
        QTest::newRow("Lab_H") << QRect(40, 8, 20, 17) << "час." << true << "";
        QTest::newRow("Edit_M") << QRect(72, 8, 25, 17) << "00" << true << "";
        QTest::newRow("Lab_M") << QRect(104, 8, 23, 17) << "мин." << true << "";
        QTest::newRow("CBox_Mess") << QRect(8, 32, 128, 17) << "Показать сообщение" << true << "";
        QTest::newRow("Edit_Mes") << QRect(8, 56, 128, 21) << "Время истекло !" << true << "";
        QTest::newRow("CBox_File") << QRect(8, 84, 97, 17) << "Открыть файл" << true << "";
        QTest::newRow("SBut") << QRect(112, 84, 25, 17) << "" << false << "Выбрать файл для запуска";
        // The file field stays disabled until CBox_File is ticked.
        QTest::newRow("Edit_File") << QRect(8, 108, 128, 21) << "c:\\" << false << "";
        QTest::newRow("CBox_Repeat") << QRect(8, 136, 128, 17) << "Повторять действия" << true << "";
        // The spaces leave room for Edit_RM and Edit_RK, which lie over the label;
        // everyTextFitsItsBox checks the gaps.
        QTest::newRow("Lab_Repeat") << QRect(8, 160, 128, 17) << "через           мин.        раз" << false << "";
        QTest::newRow("Edit_RM") << QRect(42, 160, 24, 17) << "5" << false << "";
        QTest::newRow("Edit_RK") << QRect(97, 160, 16, 17) << "1" << false << "";
        QTest::newRow("Pan_Start") << QRect(8, 184, 60, 18) << "Запуск" << true << "Запустить будильник";
        QTest::newRow("Pan_Cancel") << QRect(76, 184, 60, 18) << "Отмена" << true << "Выйти из программы";
    }

    void controls()
    {
        QFETCH(QRect, geometry);
        QFETCH(QString, text);
        QFETCH(bool, enabled);
        QFETCH(QString, hint);
        // The data tag names the control under test.
        const QWidget* widget = control(QTest::currentDataTag());
        QCOMPARE(widget->geometry(), geometry);
        QCOMPARE(textOf(widget), text);
        QCOMPARE(widget->isEnabled(), enabled);
        QCOMPARE(widget->toolTip(), hint);
    }

    void fonts()
    {
        for (QWidget* w : {control("Lab_H"), control("Lab_M"), control("Lab_Repeat"), control("CBox_Mess"),
                           control("CBox_File"), control("CBox_Repeat")}) {
            QVERIFY2(!w->font().bold(), qPrintable(textOf(w)));
            QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), navy);
        }
        for (QWidget* w : {control("Pan_Start"), control("Pan_Cancel")}) {
            QVERIFY(w->font().bold());
            QCOMPARE(w->palette().color(QPalette::Active, QPalette::WindowText), navy);
            QCOMPARE(static_cast<QLabel*>(w)->alignment(), Qt::AlignCenter);
            QCOMPARE(static_cast<tolvex::qt::PanelButton*>(w)->bevelOuter(), tolvex::qt::PanelButton::Bevel::Raised);
        }
        for (QWidget* w : {control("Edit_H"), control("Edit_Mes"), control("Edit_RK")})
            QVERIFY(w->font().bold());
    }

    void everyTextFitsItsBox()
    {
        for (QWidget* w : {control("Lab_H"), control("Lab_M"), control("CBox_Mess"), control("CBox_File"),
                           control("CBox_Repeat"), control("Pan_Start"), control("Pan_Cancel")}) {
            // A size hint wider than the box would mean the text is clipped.
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(textOf(w)));
            QVERIFY2(QFontMetrics(w->font()).height() <= w->height(), qPrintable(textOf(w)));
        }
        // The repeat row's words each fit the gap the fields leave them.
        const QWidget* label = control("Lab_Repeat");
        const QWidget* interval = control("Edit_RM");
        const QWidget* count = control("Edit_RK");
        const QFontMetrics metrics(label->font());
        const int row = label->x();
        const QStringList words{"через", "мин.", "раз"};
        // Gaps from the row's geometry: Edit_RM starts at 42 and the label at 8, so "через" has 34
        // px. Edit_RM ends at 65, so "мин." has 97 − 65 − 1 = 31 px. The label ends at 135 and
        // Edit_RK at 112, so "раз" has 23 px.
        const int gaps[] = {interval->x() - row, count->x() - interval->geometry().right() - 1,
                            label->geometry().right() - count->geometry().right()};
        for (int i = 0; i < 3; ++i)
            QVERIFY2(metrics.horizontalAdvance(words[i]) <= gaps[i], qPrintable(words[i]));
        // The fields lie over the label, not under it.
        QVERIFY(form->children().indexOf(label) < form->children().indexOf(interval));
    }

    void tabOrder()
    {
        // Every control enabled, so that each takes its turn.
        control<FieldCheckBox>("CBox_File")->click();
        control<FieldCheckBox>("CBox_Repeat")->click();
        // Shown only here, since Tab moves focus only in an active window.
        QVERIFY(tolvex::testing::showActive(*form));
        QList<QWidget*> expected;
        // The list ends with Edit_H again, so the order is checked as a loop that wraps from the
        // last field back to the first.
        for (const char* name : {"Edit_H", "Edit_M", "CBox_Mess", "Edit_Mes", "CBox_File", "Edit_File", "CBox_Repeat",
                                 "Edit_RM", "Edit_RK", "Edit_H"})
            expected << control(name);
        control("Edit_H")->setFocus();
        // Starts at 1, because the first entry is where focus is set before the first Tab.
        for (qsizetype i = 1; i < expected.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), expected[i]);
        }
        // These are reached only by the mouse, never by Tab.
        for (QWidget* w : {control("SBut"), control("Pan_Start"), control("Pan_Cancel")})
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
    }

    void folderButtonIsFlatWithAGreyedPictureWhileDisabled()
    {
        auto* folder = control<QToolButton>("SBut");
        QVERIFY(folder->autoRaise());
        const QImage normal = folder->icon().pixmap(16, QIcon::Normal).toImage();
        const QImage disabled = folder->icon().pixmap(16, QIcon::Disabled).toImage();
        QVERIFY(normal != disabled);
        // Samples one pixel inside the folder's body of the 16 px picture to check its colour.
        const QColor middle = normal.pixelColor(8, 10);
        QVERIFY2(middle.red() > 200 && middle.green() > 150 && middle.blue() < 120, "the folder is yellow");
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                QVERIFY(disabled.pixelColor(x, y).alpha() == 0 || disabled.pixelColor(x, y).hslSaturation() < 10);
    }

    // On a scaled screen the button takes a picture drawn for the size it shows at, in both states.
    void folderPictureIsSharpAtEveryScale_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::addColumn<QIcon::Mode>("mode");
        // The scales give pictures of 24, 32, 48 and 64 px.
        for (qreal scale : {1.5, 2.0, 3.0, 4.0}) {
            QTest::addRow("%.1fx", scale) << scale << QIcon::Normal;
            QTest::addRow("%.1fx disabled", scale) << scale << QIcon::Disabled;
        }
    }

    void folderPictureIsSharpAtEveryScale()
    {
        QFETCH(qreal, scale);
        QFETCH(QIcon::Mode, mode);
        // For example, 16 × 1.5 rounds to 24 px.
        const int pixels = qRound(16 * scale);
        const QIcon folder = control<QToolButton>("SBut")->icon();
        const QList<QSize> drawn = folder.availableSizes(mode);
        QVERIFY2(drawn.contains(QSize(pixels, pixels)), qPrintable(QStringLiteral("no %1 px picture").arg(pixels)));
        // Asking for 16 logical px at the scale must give a pixmap of the full device size, not an
        // upscaled smaller one.
        QCOMPARE(folder.pixmap(QSize(16, 16), scale, mode).size(), QSize(pixels, pixels));
    }

    // The window lends its font to the application only while its controls are made: Qt's own
    // dialogs and menus keep the desktop's font, and take it up again when the theme changes.
    void qtDialogsKeepTheDesktopFont()
    {
        const QFont desktop = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        // Checked first, so that a font left behind by an earlier window would show here.
        QCOMPARE(QApplication::font(), desktop);

        // A desktop theme's font for a class of widget, as KDE's gives menus, stays through
        // the making of a window and a change of theme.
        const QFont menus(QStringLiteral("Liberation Serif"), 7);
        QApplication::setFont(menus, "QMenu");
        // Making a window must not overwrite a font that has been set for one class of widget.
        TForm1 another(tolvex::testing::testPlatform());
        QCOMPARE(QApplication::font("QMenu"), menus);

        // Moves the application font away from the desktop's, so the theme change has to bring it
        // back.
        QGuiApplication::setFont(QFont(QStringLiteral("Liberation Serif"), 30));
        QEvent themeChange(QEvent::ThemeChange);
        QApplication::sendEvent(form.get(), &themeChange);
        QCOMPARE(QApplication::font(), desktop);
        QCOMPARE(QApplication::font("QMenu"), menus);
    }

    // Between the sizes drawn, the next larger picture is scaled down; nothing is blown up.
    void iconTakesTheNextLargerPicture_data()
    {
        QTest::addColumn<int>("asked");
        QTest::addColumn<int>("given");
        QTest::addColumn<QIcon::Mode>("mode");
        // Sizes drawn come back unchanged; 128 px is past the largest drawn picture, so 64 px is
        // given rather than an enlarged one.
        for (auto [asked, given] : {std::pair{16, 16}, {20, 20}, {40, 40}, {64, 64}, {128, 64}})
            QTest::addRow("%d px", asked) << asked << given << QIcon::Normal;
        // A 24 px picture in Active mode must match the Normal one.
        QTest::addRow("active, as normal") << 24 << 24 << QIcon::Active;
    }

    void iconTakesTheNextLargerPicture()
    {
        QFETCH(int, asked);
        QFETCH(int, given);
        QFETCH(QIcon::Mode, mode);
        const QIcon icon = tolvex::qt::applicationIcon();
        QCOMPARE(icon.actualSize(QSize(asked, asked), mode), QSize(given, given));
        const QImage drawn = icon.pixmap(QSize(asked, asked), mode).toImage();
        QCOMPARE(drawn.size(), QSize(given, given));
        // Compared with the Normal picture, so a mode may not alter the drawing.
        QCOMPARE(drawn, icon.pixmap(QSize(asked, asked), QIcon::Normal).toImage());
        // The centre pixel is opaque, so a blank picture fails.
        QVERIFY2(drawn.pixelColor(given / 2, given / 2).alpha() > 0, "the clock is drawn");
    }

    // The pictures are built into the program as pixels: drawing them reads no image file, so no
    // image plugin is loaded, as QIcon::addFile would load every one installed.
    void iconsAreDrawnWithoutLoadingImagePlugins()
    {
        // Painting the whole window draws all its pictures before the loaded libraries are read.
        form->grab();
        for (const QIcon& icon : {control<QToolButton>("SBut")->icon(), tolvex::qt::applicationIcon()})
            for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
                for (const QSize& size : icon.availableSizes(mode))
                    QVERIFY(!icon.pixmap(size, mode).isNull());
        // On Linux this lists every file mapped into the process, including loaded plugins.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
    }
};

TOLVEX_WIDGET_TEST_MAIN(LayoutTest)
#include "layout_test.moc"
