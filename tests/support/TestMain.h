#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include "support/RussianDates.h"
#include "ui/Application.h"

// A GUI test's main: the offscreen desktop, the application set up as the
// program sets it up, Russian dates (dd.MM.yyyy), and a data folder of its
// own (the windows keep their recovery pairs there, never in the user's).
#define TABLOVED_GUI_TEST_MAIN(TestClass)                        \
    int main(int argc, char* argv[]) {                           \
        const QTemporaryDir dataHome;                            \
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit()); \
        QApplication app(argc, argv);                            \
        SetUpApplication(app);                                   \
        UseRussianDates();                                       \
        TestClass test;                                          \
        return QTest::qExec(&test, argc, argv);                  \
    }
