// One empty fixed-size window, and nothing else.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(144, 210);
    window.show();
    return QApplication::exec();
}
