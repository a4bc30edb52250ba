// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QWidget>

// Start-up benchmarks time whole processes up to the moment a window is on
// screen. This ends the event loop once the window has painted its first
// frame; the frame is still flushed before the loop returns. exit(), not
// quit(): quit() would first try to close the windows.
class QuitWhenShownFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) QCoreApplication::exit(0);
        return QObject::eventFilter(watched, event);
    }
};

inline void QuitWhenShown(QWidget& window) {
    window.installEventFilter(new QuitWhenShownFilter(&window));
}
