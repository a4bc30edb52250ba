// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up's floor: the main window's form alone (ui/FT1.ui as uic builds
// it, with its pictures) in a bare main window of the same size, a line in
// each face the window's first frame draws with (bench/WindowFaces.h) drawn
// in that frame beneath the form's widgets, shown and ended once painted,
// with nothing of the program's own: no grid headers or delegate, models,
// handlers, history or league. No program showing this window, as it looks,
// gets to its first frame sooner; bench/run.sh compares the program with it.

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>

#include "QuitWhenShown.h"
#include "WindowFaces.h"
#include "ui/Resources.h"
#include "ui_FT1.h"

namespace {

// Draws the faces' lines as the widget it watches paints itself.
class FaceLines : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QPainter painter(static_cast<QWidget*>(watched));
            DrawWindowFaces(painter);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    QMainWindow window;
    Ui::Form1 form;
    form.setupUi(&window);
    window.centralWidget()->setFixedSize(591, 586);
    window.centralWidget()->installEventFilter(new FaceLines(window.centralWidget()));
    QuitWhenShown(window);
    window.show();
    return QApplication::exec();
}
