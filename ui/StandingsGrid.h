#pragma once

#include <QStyledItemDelegate>

class QTableWidget;

// Cells of the standings grid. A text that fits its narrow column with the
// usual margins is drawn as any item view draws it; a wider one (a number of
// three digits) is drawn with a narrower face of the font and a one-pixel
// margin; one still too wide is cut with an ellipsis.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether `text` shows whole in a cell `width` pixels wide (grid line excluded).
    static bool ShowsWhole(const QFont& font, const QString& text, int width);
};

// Makes the grid's row 0 (the column titles) and column 0 (the places) fixed:
// they become the view's own headers, drawn like the cells they replace, so
// they stay in place while the other cells scroll under them. The model keeps
// them as cells (0, c) and (r, 0). `rowHeight` is the header row's height,
// `placeWidth` the place column's width.
void FreezeTitlesAndPlaces(QTableWidget* table, int rowHeight, int placeWidth);
