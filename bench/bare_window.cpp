// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up: a bare Qt program that shows an
// empty window of the main window's size and ends once it is painted.

#include <QApplication>
#include <QWidget>

#include "QuitWhenShown.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(591, 586);
    QuitWhenShown(window);
    window.show();
    return QApplication::exec();
}
