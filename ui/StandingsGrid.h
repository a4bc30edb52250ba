// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QHash>
#include <QList>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <vector>

class QTableWidget;

// A place cell of a zone of the table holds the zone's colour (a QColor),
// drawn as a stripe down its left edge, and whether a line runs above it,
// between two zones.
inline constexpr int kZoneColourRole = Qt::UserRole + 1;
inline constexpr int kZoneLineRole = Qt::UserRole + 2;

// Cells of the standings grid. A text that fits its narrow column with the
// usual margins is drawn as any item view draws it; a wider one (a number of
// three digits) is drawn with a narrower face of the font and a one-pixel
// margin; one still too wide is cut with an ellipsis. The figures of the
// grid (the title row aside) share one face and size: the narrow one for all
// of them, each in the middle of its cell, as soon as one of them does not
// fit the usual one with a blank pixel before the grid line on its right.
class GridCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether `text` shows whole in a cell `width` pixels wide (grid line excluded).
    bool ShowsWhole(const QFont& font, const QString& text, int width) const;

private:
    void PaintText(QPainter* painter, const QStyleOptionViewItem& option,
                   const QModelIndex& index) const;

    // What is known of a text in the measured font.
    struct Measure {
        int inkRight = 0;    // the last inked pixel
        qreal advance = 0;   // the width of its line, laid out
        qreal ascent = 0;    // of its line, whatever fonts it takes
        int height = 0;      // of its line, in whole pixels
        QStaticText shaped;  // laid out once, drawn many times
    };
    const Measure& Measured(const QFont& font, const QString& text) const;

    // Whether every figure below the title row, in every column, fits the
    // usual face with room to spare. Known until the model changes or the
    // cells change their widths or font; a change of face repaints the grid.
    bool FiguresFitUsualFace(const QStyleOptionViewItem& cell, const QModelIndex& index) const;
    void WatchModel(const QAbstractItemModel* model) const;
    struct FigureFace {
        bool known = false;
        bool fits = true;
        QList<int> widths;
        QFont font;
    };
    mutable FigureFace figureFace_;
    mutable const QAbstractItemModel* watched_ = nullptr;

    // The width a text needs drawn as item views draw it: the margin, then the
    // text up to its last inked pixel (the next cell covers whatever lies beyond).
    int UsualWidth(const QFont& font, const QString& text, const QWidget* widget) const;

    // Draws a single-line text that fits its cell as the style draws an item
    // view's cell, with what the style would lay the text out for (three
    // times per cell) measured once per text; false when the cell is not a
    // plain one and the style must draw it.
    bool PaintPlain(QPainter* painter, const QStyleOptionViewItem& cell) const;

    // The measures of each text, for one font. Measuring lays a text out, and
    // the grid shows the same few numbers over and over: the speed target of
    // opening a league (every cell is measured for its tooltip, the grid then
    // painted whole).
    // The grid's cells and its headers are measured in different fonts: each
    // font keeps its own texts, so that one does not empty the other's.
    struct FontMeasures {
        QFont font;
        QHash<QString, Measure> texts;
    };
    mutable std::vector<FontMeasures> measures_;
};

// Makes the grid's row 0 (the column titles) and column 0 (the places) fixed:
// they become the view's own headers, drawn like the cells they replace, so
// they stay in place while the other cells scroll under them. The model keeps
// them as cells (0, c) and (r, 0). `rowHeight` is the header row's height,
// `placeWidth` the place column's width.
void FreezeTitlesAndPlaces(QTableWidget* table, int rowHeight, int placeWidth);
