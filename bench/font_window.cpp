// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick for the program's start-up with its fonts: a bare Qt program
// that shows a window of the main window's size with one line of text in each
// face the main window draws with by its first frame (bench/WindowFaces.h),
// and ends once it is painted.

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "QuitWhenShown.h"
#include "WindowFaces.h"

namespace {

class FontLines : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        DrawWindowFaces(painter);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    FontLines window;
    window.setFixedSize(591, 586);
    QuitWhenShown(window);
    window.show();
    return QApplication::exec();
}
