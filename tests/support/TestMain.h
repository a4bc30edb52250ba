#pragma once

#include <QApplication>
#include <QTest>

#include "support/RussianDates.h"
#include "ui/Application.h"

// A GUI test's main: the offscreen desktop, the application set up as the
// program sets it up, Russian dates (dd.MM.yyyy).
#define TABLOVED_GUI_TEST_MAIN(TestClass)       \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        SetUpApplication(app);                  \
        UseRussianDates();                      \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
