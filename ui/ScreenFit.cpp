// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ScreenFit.h"

#include <QEvent>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <algorithm>

namespace {

// Room left around the window for the window manager's frame and title bar,
// which are known only once the window is on the screen. A window's position
// is its inside's: the title bar goes above it.
const QMargins kFrameAllowance(4, 24, 4, 4);

// Puts the window's content in a scroll area and the window within `area`.
void ScrollContent(QMainWindow* window, const QRect& area) {
    const QSize full = window->size();
    const int menuHeight = full.height() - window->centralWidget()->height();
    auto* scroll = new QScrollArea(window);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(window->takeCentralWidget());
    window->setCentralWidget(scroll);
    scroll->show();

    const QSize room = area.marginsRemoved(kFrameAllowance).size();
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, scroll);
    QSize size = full;
    // A side cut off takes a scroll bar across the other side.
    if (size.height() > room.height()) size.rwidth() += bar;
    if (size.width() > room.width()) size.rheight() += bar;
    // Resizable now, up to the whole content.
    window->layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    window->setMinimumSize(QSize(4 * bar, menuHeight + 4 * bar).boundedTo(room));
    window->setMaximumSize(size);
    window->resize(size.boundedTo(room));
}

class FitWhenShown : public QObject {
public:
    explicit FitWhenShown(QMainWindow* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != window_ || event->type() != QEvent::Show || !window_->screen())
            return QObject::eventFilter(watched, event);
        window_->removeEventFilter(this);
        const QRect area = window_->screen()->availableGeometry();
        const QRect inside = area.marginsRemoved(kFrameAllowance);
        if (window_->width() > inside.width() || window_->height() > inside.height())
            ScrollContent(window_, area);
        // Placed where it was meant to be, moved in only as far as needed.
        const auto within = [](int at, int low, int high) {
            return std::max(low, std::min(at, high));
        };
        const QPoint at(
            within(window_->x(), inside.left(), inside.right() + 1 - window_->width()),
            within(window_->y(), inside.top(), inside.bottom() + 1 - window_->height()));
        if (at != window_->pos()) window_->move(at);
        deleteLater();
        return false;
    }

private:
    QMainWindow* window_;
};

}  // namespace

void FitToScreenWhenShown(QMainWindow* window) {
    window->installEventFilter(new FitWhenShown(window));
}
