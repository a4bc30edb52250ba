// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ButtonTabWidget.h"

#include <qdrawutil.h>

#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTabBar>

namespace {

constexpr int kGap = 1;      // between two buttons, and above and below them
constexpr int kPadding = 3;  // inside a button, around its icon and caption
constexpr int kIconGap = 2;  // between the icon and the caption

class ButtonTabBar : public QTabBar {
public:
    explicit ButtonTabBar(QWidget* pages) : QTabBar(pages), pages_(pages) {
        setDrawBase(false);
        setExpanding(false);
        setUsesScrollButtons(false);
        setElideMode(Qt::ElideNone);
    }

protected:
    QSize tabSizeHint(int index) const override {
        // The shown tabs split the page control's width; the last takes the rest.
        int shown = 0;
        int before = 0;
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i)) continue;
            if (i < index) ++before;
            ++shown;
        }
        const int total = pages_->width();
        const int width = shown > 0 ? total / shown : total;
        const bool last = before == shown - 1;
        const int height = 2 * fontMetrics().lineSpacing() + 2 * kPadding + 2 * kGap + 2;
        return QSize(last ? total - width * (shown - 1) : width, height);
    }

    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QPalette& colours = palette();
        for (int i = 0; i < count(); ++i) {
            if (!isTabVisible(i)) continue;
            const QRect button = tabRect(i).adjusted(kGap, kGap, -kGap, -kGap);
            const bool down = i == currentIndex();
            const bool enabled = isEnabled() && isTabEnabled(i);
            // A chosen tab is pressed in, with a lighter face, as a toggled button.
            const QBrush face = down ? QBrush(QColor(colours.color(QPalette::Button)).lighter(108))
                                     : colours.brush(QPalette::Button);
            qDrawWinButton(&painter, button, colours, down, &face);

            QRect inside = button.adjusted(kPadding, kPadding, -kPadding, -kPadding);
            if (down) inside.translate(1, 1);
            const QIcon icon = tabIcon(i);
            if (!icon.isNull()) {
                const QSize size = iconSize();
                const QRect place(inside.left(), inside.center().y() - size.height() / 2 + 1,
                                  size.width(), size.height());
                icon.paint(&painter, place, Qt::AlignCenter,
                           enabled ? QIcon::Normal : QIcon::Disabled);
                inside.setLeft(place.right() + 1 + kIconGap);
            }
            painter.setPen(colours.color(enabled ? QPalette::Active : QPalette::Disabled,
                                         QPalette::ButtonText));
            // A caption wider than its button even when wrapped starts at the left and is cut.
            const int flags = Qt::TextWordWrap | Qt::TextShowMnemonic;
            const QRect needed = painter.boundingRect(inside, flags | Qt::AlignCenter, tabText(i));
            const int align = needed.width() > inside.width() ? Qt::AlignLeft | Qt::AlignVCenter
                                                              : Qt::AlignCenter;
            painter.save();
            painter.setClipRect(inside);
            painter.drawText(inside, flags | align, tabText(i));
            painter.restore();

            if (down && hasFocus()) {
                QStyleOptionFocusRect focus;
                focus.initFrom(this);
                focus.rect = button.adjusted(3, 3, -3, -3);
                style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
            }
        }
    }

private:
    QWidget* pages_;
};

}  // namespace

ButtonTabWidget::ButtonTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new ButtonTabBar(this));
    // No frame around the pages, as with button tabs.
    setDocumentMode(true);
    tabBar()->setExpanding(false);
    tabBar()->setDrawBase(false);
}

void ButtonTabWidget::resizeEvent(QResizeEvent* event) {
    // The tabs' widths follow the control's width: have the tab bar lay them out again.
    tabBar()->setElideMode(tabBar()->elideMode());
    QTabWidget::resizeEvent(event);
}
