// The floor with one line of text: what the first text of a Qt program costs, in the narrow
// font the Tolvex window uses, against the empty floor.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(144, 210);
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(11);
    auto* line = new QLabel(QStringLiteral("Показать сообщение"), &window);
    line->setFont(font);
    line->move(8, 8);
    window.show();
    return QApplication::exec();
}
