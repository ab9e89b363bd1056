#pragma once

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with the application kept running while no window is shown, as the program keeps it.
#define TOLVEX_WIDGET_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
