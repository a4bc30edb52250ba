// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include "support/RussianDates.h"
#include "ui/Application.h"

// A GUI test's main: the offscreen desktop, the application set up as the
// program sets it up, Russian dates (dd.MM.yyyy), settings (the recent files)
// and a data folder (the recovery pairs) of the test's own, never the user's.
#define TABLOVED_GUI_TEST_MAIN(TestClass)                                                   \
    int main(int argc, char* argv[]) {                                                      \
        QTemporaryDir settings;                                                             \
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path()); \
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());    \
        QSettings::setDefaultFormat(QSettings::IniFormat);                                  \
        const QTemporaryDir dataHome;                                                       \
        qputenv("XDG_DATA_HOME", dataHome.path().toLocal8Bit());                            \
        QApplication app(argc, argv);                                                       \
        SetUpApplication(app);                                                              \
        UseRussianDates();                                                                  \
        TestClass test;                                                                     \
        return QTest::qExec(&test, argc, argv);                                             \
    }
