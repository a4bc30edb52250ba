// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StandingsGrid.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QPainter>
#include <QTableWidget>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>

namespace {

// A line width no text of a cell reaches.
constexpr qreal kUnboundedWidth = 1e6;

// Left of a narrow text; its last digit's own side bearing keeps it off the grid line.
constexpr int kNarrowMargin = 1;
// The blank pixels a figure keeps before the grid line on its right.
constexpr int kFigureClearance = 1;

// Keeps the size and weight and changes only the families, tried in this order until one is
// installed.
QFont NarrowFont(const QFont& font) {
    QFont narrow(font);
    narrow.setFamilies({QStringLiteral("Liberation Sans Narrow"),
                        QStringLiteral("Nimbus Sans Narrow"),
                        QStringLiteral("DejaVu Sans Condensed")});
    return narrow;
}

// A figure of the grid: digits only.
bool IsNumber(const QString& text) {
    return !text.isEmpty() &&
           std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Uses the full advance, where UsualWidth uses the ink. The sum agrees with the test in PaintText:
// an advance of 12 needs a cell of 13, whose area past the margin is 12.
int NarrowWidth(const QFont& font, const QString& text) {
    return QFontMetrics(NarrowFont(font)).horizontalAdvance(text) + kNarrowMargin;
}

// The style's margin left of an item view's text.
int UsualMargin(const QWidget* widget) {
    const QStyle* style = widget ? widget->style() : QApplication::style();
    return style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
}

// The colour the style writes a cell's text in (a cell not selected).
QColor TextColor(const QStyleOptionViewItem& cell) {
    const QPalette::ColorGroup group = !(cell.state & QStyle::State_Enabled) ? QPalette::Disabled
                                       : (cell.state & QStyle::State_Active) ? QPalette::Normal
                                                                             : QPalette::Inactive;
    return cell.palette.color(group, QPalette::Text);
}

// Paints cell `index` of `table` into `rect` (grid lines included) as the
// table paints its cells: for the fixed row and column in the headers.
void PaintCell(const QTableWidget* table, QPainter* painter, const QRect& rect,
               const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(table->viewport());
    // The fixed cells look the same whether the mouse is over the table, it has the focus or its
    // window is active.
    option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus | QStyle::State_Active);
    option.font = table->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = table->textElideMode();
    option.showDecorationSelected = true;
    option.widget = table;
    // The last pixel column and row are left for the grid lines drawn below: a section 30 wide
    // gives a cell of 29 and a line at its offset 29.
    option.rect = rect.adjusted(0, 0, -1, -1);
    option.features = QStyleOptionViewItem::None;
    // The table's own delegate paints here too, so fixed cells get the same faces, zone strips and
    // lines as the others.
    table->itemDelegateForIndex(index)->paint(painter, option, index);

    // The style hint comes as a signed int holding an ARGB value, hence the cast before it is read
    // as a colour.
    const QRgb gridColor = static_cast<QRgb>(
        table->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, table));
    painter->save();
    painter->setPen(QPen(QColor::fromRgba(gridColor), 0, table->gridStyle()));
    painter->drawLine(rect.left(), rect.bottom(), rect.right(), rect.bottom());
    painter->drawLine(rect.right(), rect.top(), rect.right(), rect.bottom());
    painter->restore();
}

// A header that shows the table's row 0 (horizontal) or column 0 (vertical) in place of header
// labels. Headers do not scroll away, so those cells stay in view while the rest moves. The cells
// are read through the model, so hiding the row and column in the table does not affect them.
class FixedCellsHeader : public QHeaderView {
public:
    FixedCellsHeader(Qt::Orientation orientation, QTableWidget* table, int thickness)
        : QHeaderView(orientation, table), table_(table), thickness_(thickness) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        // Header sections set the table's column widths and row heights, so the style's minimum
        // would otherwise widen narrow columns.
        setMinimumSectionSize(1);
    }

protected:
    // Only the size across the header is fixed; along it the usual hint stands.
    QSize sizeHint() const override {
        const QSize usual = QHeaderView::sizeHint();
        return orientation() == Qt::Horizontal ? QSize(usual.width(), thickness_)
                                               : QSize(thickness_, usual.height());
    }

    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        const QModelIndex index = orientation() == Qt::Horizontal
                                      ? table_->model()->index(0, logicalIndex)
                                      : table_->model()->index(logicalIndex, 0);
        PaintCell(table_, painter, rect, index);
    }

    void paintEvent(QPaintEvent* event) override {
        QHeaderView::paintEvent(event);
        // Past the last row or column the grid shows its empty background.
        const int end = length() - offset();
        // With sections 600 long scrolled by 100, the last one ends at 500, and a viewport 520
        // wide leaves a strip of 20 to fill.
        const QRect rest = orientation() == Qt::Horizontal
                               ? QRect(end, 0, viewport()->width() - end, viewport()->height())
                               : QRect(0, end, viewport()->width(), viewport()->height() - end);
        if (rest.isEmpty()) return;
        QPainter painter(viewport());
        painter.fillRect(rest, table_->palette().brush(QPalette::Base));
    }

private:
    QTableWidget* table_;
    int thickness_;
};

// Paints the top-left cell (0, 0) over the table's corner button.
class CornerPainter : public QObject {
public:
    // Owned by the corner widget, so the filter goes away together with what it watches.
    CornerPainter(QTableWidget* table, QWidget* corner) : QObject(corner), table_(table) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return QObject::eventFilter(watched, event);
        auto* corner = static_cast<QWidget*>(watched);
        QPainter painter(corner);
        PaintCell(table_, &painter, corner->rect(), table_->model()->index(0, 0));
        // Stops the event here, otherwise the button would paint itself over the cell.
        return true;
    }

private:
    QTableWidget* table_;
};

}  // namespace

// Paints the text first and the marks over it, since the text step also fills the background and
// would cover them. The header cells come through here as well, so a strip or line set on column 0
// shows in the fixed places.
void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    PaintText(painter, option, index);
    const QVariant zone = index.data(kZoneColourRole);
    const bool line = index.data(kZoneLineRole).toBool();
    // Leaves early for a cell without marks, which saves the painter's save and restore.
    if (!zone.isValid() && !line) return;
    painter->save();
    if (zone.isValid())
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), 2, option.rect.height()),
                          zone.value<QColor>());
    if (line)
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 1),
                          Qt::black);
    painter->restore();
}

// Picks one of three ways to draw. Text that fits the usual face goes to PaintPlain, or to the
// style when PaintPlain declines; text that does not fit is drawn here in the narrow face, elided
// if even that is too wide. Names and titles are judged one by one, figures all together, so that
// a column of numbers does not mix two faces.
void GridCellDelegate::PaintText(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    if (cell.text.isEmpty()) return QStyledItemDelegate::paint(painter, option, index);
    // A figure takes the grid's one face for figures, other texts (names,
    // titles) their own.
    const bool figure = IsNumber(cell.text) && index.row() > 0;
    const bool usual = figure ? FiguresFitUsualFace(cell, index)
                              : UsualWidth(cell.font, cell.text, cell.widget) <= cell.rect.width();
    if (usual) {
        if (!PaintPlain(painter, cell)) QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    const QString text = cell.text;
    // With its text emptied, the style still draws the background and the rest of the cell, and
    // the text is added below in the narrow face.
    cell.text.clear();
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);

    const QFont narrow = NarrowFont(cell.font);
    const QRect area = cell.rect.adjusted(kNarrowMargin, 0, 0, 0);
    const QFontMetrics metrics(narrow);
    const bool whole = metrics.horizontalAdvance(text) <= area.width();
    const QString shown = whole ? text : metrics.elidedText(text, Qt::ElideRight, area.width());
    // A figure that fits sits in the middle of its cell, clear of both grid lines.
    const int alignment =
        figure && whole ? int(Qt::AlignHCenter | Qt::AlignVCenter) : int(cell.displayAlignment);
    painter->save();
    painter->setFont(narrow);
    painter->setPen(TextColor(cell));
    painter->setClipRect(cell.rect);
    // A whole figure is centred in the full cell; other text starts after the narrow margin and
    // keeps the cell's own alignment.
    painter->drawText(figure && whole ? cell.rect : area, alignment | Qt::TextSingleLine, shown);
    painter->restore();
}

// Asks only for the narrower of the two faces' widths, so a column sized to its contents can be as
// tight as the narrow face allows. The height stays the usual one.
QSize GridCellDelegate::sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    const QSize usual = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    return {
        std::min(UsualWidth(cell.font, cell.text, cell.widget), NarrowWidth(cell.font, cell.text)),
        usual.height()};
}

namespace {

// The width of a cell of `column`, its grid line left out; the places are
// drawn by the vertical header when their column is hidden.
int CellWidth(const QTableView* view, int column) {
    const int line = view->showGrid() ? 1 : 0;
    // A hidden column has section size 0, which would make each place look too wide and push the
    // whole grid into the narrow face.
    if (column == 0 && view->isColumnHidden(0)) return view->verticalHeader()->width() - line;
    return view->horizontalHeader()->sectionSize(column) - line;
}

}  // namespace

// One answer for all figures: a single figure too wide for its column sends them all to the narrow
// face. The answer is cached, as it needs a pass over the whole model and is asked for at each
// figure painted. The cache holds for one set of column widths and one font, and WatchModel drops
// it when the data changes.
bool GridCellDelegate::FiguresFitUsualFace(const QStyleOptionViewItem& cell,
                                           const QModelIndex& index) const {
    const QAbstractItemModel* model = index.model();
    // Must come before the cache is read, since a different model makes the kept answer void.
    WatchModel(model);
    const auto* view = qobject_cast<const QTableView*>(parent());
    QList<int> widths;
    for (int column = 0; column < model->columnCount(); ++column)
        widths.append(view ? CellWidth(view, column) : cell.rect.width());
    if (figureFace_.known && figureFace_.widths == widths && figureFace_.font == cell.font)
        return figureFace_.fits;
    bool fits = true;
    for (int column = 0; column < model->columnCount() && fits; ++column)
        for (int row = 1; row < model->rowCount() && fits; ++row) {
            const QString text = model->index(row, column).data(Qt::DisplayRole).toString();
            // A figure 14 wide needs 15 with its clearance, so a column of 14 fails although the
            // ink itself would fit.
            fits = !IsNumber(text) ||
                   UsualWidth(cell.font, text, cell.widget) + kFigureClearance <= widths[column];
        }
    // The cells drawn before were drawn in the other face.
    if (figureFace_.known && figureFace_.fits != fits && view) {
        // update() only schedules a paint, so calling it in the middle of one does not recurse; by
        // the time it runs, the new answer is stored. The vertical header is included because it
        // draws the places.
        view->viewport()->update();
        view->verticalHeader()->viewport()->update();
    }
    figureFace_ = {true, fits, widths, cell.font};
    return fits;
}

// Called at each figure painted, so it returns at once for the model already watched and connects
// only to a new one.
void GridCellDelegate::WatchModel(const QAbstractItemModel* model) const {
    if (model == watched_) return;
    watched_ = model;
    figureFace_.known = false;
    // Painting is const, but a connection needs a non-const receiver. With the delegate as
    // receiver, the connections end when it is destroyed.
    auto* self = const_cast<GridCellDelegate*>(this);
    const auto forgetAll = [self]() { self->figureFace_.known = false; };
    connect(model, &QAbstractItemModel::dataChanged, self, forgetAll);
    connect(model, &QAbstractItemModel::rowsInserted, self, forgetAll);
    connect(model, &QAbstractItemModel::rowsRemoved, self, forgetAll);
    connect(model, &QAbstractItemModel::modelReset, self, forgetAll);
    connect(model, &QAbstractItemModel::layoutChanged, self, forgetAll);
    // Forgets the pointer, or a new model created at the same address would pass for the old one
    // and never be connected.
    connect(model, &QObject::destroyed, self, [self]() { self->watched_ = nullptr; });
}

// Tells whether a text would be shown without eliding in either face. No widget is given, so the
// application's style sets the margin.
bool GridCellDelegate::ShowsWhole(const QFont& font, const QString& text, int width) const {
    return UsualWidth(font, text, nullptr) <= width || NarrowWidth(font, text) <= width;
}

// Measures and shapes a text once per font and keeps the result, since the same texts are painted
// again and again. The reference points into the cache and holds only until the next call, which
// may clear, grow or erase what it points to.
const GridCellDelegate::Measure& GridCellDelegate::Measured(const QFont& font,
                                                            const QString& text) const {
    constexpr qsizetype kMostTexts = 4096;
    constexpr size_t kMostFonts = 4;
    auto same = std::find_if(measures_.begin(), measures_.end(),
                             [&](const FontMeasures& kept) { return kept.font == font; });
    if (same == measures_.end()) {
        // At most 4 fonts are kept, in order of arrival: a fifth drops the one added first,
        // however recently it was used.
        if (measures_.size() >= kMostFonts) measures_.erase(measures_.begin());
        same = measures_.insert(measures_.end(), FontMeasures{font, {}});
    }
    QHash<QString, Measure>& measures = same->texts;
    // A full table is emptied whole rather than trimmed, which bounds the memory without tracking
    // the use of each text.
    if (measures.size() >= kMostTexts) measures.clear();
    auto known = measures.constFind(text);
    if (known == measures.cend()) {
        // Laid out as the style lays out an item view's text on one line.
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::ManualWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // So wide that the line is never broken and naturalTextWidth() gives the text's full
        // length.
        line.setLineWidth(kUnboundedWidth);
        layout.endLayout();
        QStaticText shaped(text);
        // Without this a name containing something like a tag could be taken for rich text.
        shaped.setTextFormat(Qt::PlainText);
        shaped.setPerformanceHint(QStaticText::AggressiveCaching);
        // Shapes the text now, for the same font it is later painted with, so that painting need
        // not lay it out again.
        shaped.prepare(QTransform(), font);
        known = measures.insert(
            text, Measure{QFontMetrics(font).tightBoundingRect(text).right(),
                          line.naturalTextWidth(), line.ascent(), qCeil(line.height()), shaped});
    }
    return *known;
}

int GridCellDelegate::UsualWidth(const QFont& font, const QString& text,
                                 const QWidget* widget) const {
    // inkRight is the position of the last inked column, hence the 1 to turn it into a width: a
    // margin of 3 and ink up to 10 take 14 pixels. The blank bearing after the last glyph is not
    // counted.
    return UsualMargin(widget) + Measured(font, text).inkRight + 1;
}

// A quick path for the common cell: left-aligned plain text on one line, drawn from the cached
// shape. It decides before it paints, so false means nothing was drawn and the caller can hand the
// cell to the style.
bool GridCellDelegate::PaintPlain(QPainter* painter, const QStyleOptionViewItem& cell) const {
    constexpr QStyle::State kDrawnByStyle =
        QStyle::State_Selected | QStyle::State_HasFocus | QStyle::State_Editing;
    const auto features = cell.features & ~QStyleOptionViewItem::WrapText;
    // Anything beyond plain text, such as an icon or a check box, is left to the style, as are
    // selected, focused and edited cells. WrapText is masked out above because it alone does not
    // matter to a single line.
    if ((cell.state & kDrawnByStyle) || features != QStyleOptionViewItem::HasDisplay ||
        cell.direction != Qt::LeftToRight ||
        cell.displayAlignment != (Qt::AlignLeft | Qt::AlignVCenter))
        return false;
    // Control characters and line breaks can split the text or alter its layout, which the one
    // cached line does not cover.
    for (const QChar c : cell.text)
        if (c.unicode() < u' ' || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            return false;
    const int margin = UsualMargin(cell.widget);
    const QRect area = cell.rect.adjusted(margin, 0, -margin, 0);
    const Measure& measure = Measured(cell.font, cell.text);
    // A text wider than its area is elided by the style; not eliding, it
    // draws such a text as below.
    if (cell.textElideMode != Qt::ElideNone && measure.advance > area.width()) return false;

    painter->save();
    painter->setClipRect(cell.rect);
    if (cell.backgroundBrush.style() != Qt::NoBrush) {
        // Anchors a patterned brush to the cell's own corner.
        painter->setBrushOrigin(cell.rect.topLeft());
        painter->fillRect(cell.rect, cell.backgroundBrush);
    }
    painter->setPen(TextColor(cell));
    painter->setFont(cell.font);
    // The line centred in the area as QStyle::alignedRect centres it (each
    // half rounded down on its own), its baseline an ascent below.
    const int top = area.top() + area.height() / 2 - measure.height / 2;
    painter->drawStaticText(QPointF(area.left(), top), measure.shaped);
    painter->restore();
    return true;
}

// Turns the table's row 0 and column 0 into fixed cells by replacing both headers, hiding the
// originals and painting cell (0, 0) on the corner button. `rowHeight` is the height of the title
// row and `placeWidth` the width of the place column.
void FreezeTitlesAndPlaces(QTableWidget* table, int rowHeight, int placeWidth) {
    auto* titles = new FixedCellsHeader(Qt::Horizontal, table, rowHeight);
    auto* places = new FixedCellsHeader(Qt::Vertical, table, placeWidth);
    const QHeaderView* oldTitles = table->horizontalHeader();
    const QHeaderView* oldPlaces = table->verticalHeader();
    // Read before the new headers are set, because the table deletes its old ones then.
    titles->setDefaultSectionSize(oldTitles->defaultSectionSize());
    places->setDefaultSectionSize(oldPlaces->defaultSectionSize());
    table->setHorizontalHeader(titles);
    table->setVerticalHeader(places);
    // A child widget made after its parent was shown stays hidden until told otherwise.
    titles->show();
    places->show();
    // Hidden sections belong to the headers, so this has to follow their replacement, or it would
    // be lost with the old ones.
    table->setRowHidden(0, true);
    table->setColumnHidden(0, true);
    // A changed title or place repaints its header; other cells leave the headers
    // alone, so entering a result repaints only the cells it changed (its
    // benchmark's target: at most 2x a bare repaint of those cells).
    QObject::connect(table->model(), &QAbstractItemModel::dataChanged, titles,
                     [titles, places](const QModelIndex& topLeft) {
                         // The top left corner is enough: a changed range that touches row 0 must
                         // begin there, and likewise for column 0. An invalid index names no
                         // range, so both headers repaint.
                         if (!topLeft.isValid() || topLeft.row() == 0) titles->viewport()->update();
                         if (!topLeft.isValid() || topLeft.column() == 0)
                             places->viewport()->update();
                     });
    // The corner button is found by type, as the table offers no accessor for it.
    if (auto* corner = table->findChild<QAbstractButton*>())
        corner->installEventFilter(new CornerPainter(table, corner));
}
