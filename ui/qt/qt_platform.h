#pragma once

#include "platform.h"

#include <QPointer>

class QWidget;

namespace tolvex::qt {

// The alarm's platform on Qt: the local clock, the file test, the alert sound, the shell's open
// action and the message boxes, owned by the program's window once it exists.
class QtPlatform : public Platform {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }

    LocalTime now() override;
    bool isFile(const std::string& path) override;
    void beep() override;
    void openFile(const std::string& path) override;
    void showMessage(const std::string& text) override;
    void showAlarmMessage(const std::string& text) override;
    void askSwitchOff(std::function<void(bool)> answered) override;

private:
    QPointer<QWidget> owner_;
};

} // namespace tolvex::qt
