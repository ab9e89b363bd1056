#pragma once

#include "russian_translations.h"

#include <QApplication>
#include <QTest>

// Like QTEST_MAIN, with Qt's texts in Russian as the program has them.
#define TOLVEX_WIDGET_TEST_MAIN(TestClass)                                                                             \
    int main(int argc, char* argv[])                                                                                   \
    {                                                                                                                  \
        QApplication app(argc, argv);                                                                                  \
        QApplication::setQuitOnLastWindowClosed(false);                                                                \
        tolvex::qt::installRussianTranslations();                                                                      \
        TestClass test;                                                                                                \
        return QTest::qExec(&test, argc, argv);                                                                        \
    }
