// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTabWidget>

// A page control whose tabs look like push buttons: raised while not chosen,
// pressed in while chosen, no frame around the pages. The shown tabs share the
// control's width and a caption too long for one line wraps onto a second, so
// every caption stays readable in a narrow control.
class ButtonTabWidget : public QTabWidget {
    Q_OBJECT

public:
    explicit ButtonTabWidget(QWidget* parent = nullptr);

protected:
    void resizeEvent(QResizeEvent* event) override;
};
