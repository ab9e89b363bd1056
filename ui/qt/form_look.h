#pragma once

#include <QIcon>

class QWidget;

namespace tolvex::qt {

// The window's look: bold 8-point text on the button face.
void applyFormLook(QWidget* form);
// Labels and check boxes: regular navy text.
void applyLabelLook(QWidget* label);
// The panels that serve as buttons: bold navy text.
void applyPanelLook(QWidget* panel);

// The open yellow folder of the file chooser button, greyed while disabled.
QIcon folderIcon();
// The red alarm clock with a blue base, for the window and the tray, under its installed name.
QIcon applicationIcon();

} // namespace tolvex::qt
