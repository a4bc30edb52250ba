#pragma once

#include <QApplication>
#include <QTest>

#include "../../core/support/RussianDates.h"
#include "Resources.h"

// A GUI test's main: the offscreen desktop, Russian dates (dd.MM.yyyy), the
// program's resources.
#define TABLOVED_GUI_TEST_MAIN(TestClass)       \
    int main(int argc, char* argv[]) {          \
        QApplication app(argc, argv);           \
        UseRussianDates();                      \
        InitResources();                        \
        TestClass test;                         \
        return QTest::qExec(&test, argc, argv); \
    }
