#pragma once

#include <QFont>
#include <QIcon>

class QWidget;

namespace tolvex::qt {

// The window's look: bold 8-point text on the button face.
void applyFormLook(QWidget* form);
// Labels and check boxes: regular navy text.
void applyLabelLook(QWidget* label);
// The panels that serve as buttons: bold navy text.
void applyPanelLook(QWidget* panel);

// While it lives, the application's font is the window's. A line edit lays its text out in the
// application's font before it takes the window's, so the controls are made under it: the
// desktop's font, which only Qt's own dialogs and menus use, is then not loaded at start.
class WindowFontLent {
public:
    explicit WindowFontLent(const QWidget& form);
    ~WindowFontLent();
    WindowFontLent(const WindowFontLent&) = delete;
    WindowFontLent& operator=(const WindowFontLent&) = delete;

private:
    QFont desktopFont_;
};

// Once the application's font has been set, Qt no longer follows the desktop's; this takes the
// desktop's font up again when the desktop's theme changes.
void followDesktopFont();

// The open yellow folder of the file chooser button, greyed while disabled.
QIcon folderIcon();
// The red alarm clock with a blue base, for the window and the tray, under its installed name.
QIcon applicationIcon();

} // namespace tolvex::qt
