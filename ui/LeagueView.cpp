// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/LeagueView.h"

#include <QComboBox>
#include <QLineEdit>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "league/Editing.h"
#include "league/Zones.h"
#include "ui/CaptionList.h"
#include "ui/CaptionModel.h"
#include "ui/StandingsGrid.h"

using namespace tabloved;

namespace {

constexpr std::array kColumnWidths{16, 116, 19, 19, 18, 17, 27, 27, 20};
constexpr int kGridRowHeight = 15;
constexpr int kListRowHeight = 15;

// The prompt entries the lists and selectors begin with.
const QString kTeamPrompt = QStringLiteral("Название команды");
const QString kResultPrompt = QStringLiteral("Выбирете матч");
const QString kCalendarPrompt = QStringLiteral("Список игр в календаре");

// Items of one fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

// A selector's texts (a string list model, LeagueView's constructor) replaced
// at once when they change; its choice is made again by the caller.
void ShowItems(QComboBox* box, const QStringList& texts) {
    auto* model = qobject_cast<QStringListModel*>(box->model());
    if (model->stringList() != texts) model->setStringList(texts);
}

}  // namespace

LeagueView::LeagueView(const Widgets& widgets)
    : ui_(widgets), gridCells_(new GridCellDelegate(widgets.tab)) {
    ui_.tab->setItemDelegate(gridCells_);
    FreezeTitlesAndPlaces(ui_.tab, kGridRowHeight, kColumnWidths[0]);
    for (int column = 0; column < GridColumns; ++column)
        ui_.tab->setColumnWidth(column, kColumnWidths[static_cast<size_t>(column)]);
    // Narrow columns show their numbers whole rather than as an ellipsis.
    ui_.tab->setTextElideMode(Qt::ElideNone);
    ui_.ListBox1->setItemDelegate(new FixedHeightDelegate(kListRowHeight, ui_.ListBox1));
    // The team selectors hold plain texts, compared with those shown and
    // replaced in one go; the results and the calendar make each caption
    // only when it is shown (the open target of bench/run.sh).
    for (QComboBox* box : TeamSelectors()) box->setModel(new QStringListModel(box));
    resultCaptions_ = new CaptionModel(
        kResultPrompt,
        [](const CaptionNames& names, const TMatch& match) { return ResultCaption(names, match); },
        ui_.box_match);
    ui_.box_match->setModel(resultCaptions_);
    calendarCaptions_ = new CaptionModel(
        kCalendarPrompt,
        [](const CaptionNames& names, const TMatch& match) { return FixtureCaption(names, match); },
        ui_.ListBox1);
    ui_.ListBox1->setModel(calendarCaptions_);
}

std::array<QComboBox*, 5> LeagueView::TeamSelectors() const {
    return {ui_.box_dom, ui_.box_gos, ui_.kal_dom, ui_.kal_gos, ui_.Ed_team};
}

// --- The grid ----------------------------------------------------------------------

void LeagueView::SetupGrid(int teamCount) {
    ui_.tab->setRowCount(teamCount + 1);
    ui_.tab->setRowHidden(0, true);
    const GridRow header = HeaderTexts();
    const QBrush fixed = ui_.tab->window()->palette().button();
    for (int column = 0; column < GridColumns; ++column) {
        const QString& title = header[static_cast<size_t>(column)];
        // A title already shown is kept: a new one repaints the whole header.
        if (const QTableWidgetItem* shown = ui_.tab->item(0, column);
            shown && shown->text() == title && shown->background() == fixed)
            continue;
        auto* item = new QTableWidgetItem(title);
        item->setBackground(fixed);
        ui_.tab->setItem(0, column, item);
    }
    // The fixed first column keeps the button face in every row.
    for (int row = 1; row <= teamCount; ++row) {
        QTableWidgetItem* item = ui_.tab->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            ui_.tab->setItem(row, 0, item);
        }
        item->setBackground(fixed);
    }
}

void LeagueView::ShowZones(const League& league) {
    for (int row = 1; row <= league.TeamCount; ++row) {
        QTableWidgetItem* item = ui_.tab->item(row, 0);
        if (!item) continue;
        const Zone* zone = ZoneOfPlace(league.Rules, row);
        // Unchanged data is not set again, so a league without zones repaints nothing.
        const QVariant colour = zone ? QVariant(QColor(ZoneColour(zone->kind))) : QVariant();
        if (item->data(kZoneColourRole) != colour) item->setData(kZoneColourRole, colour);
        const QVariant line = ZoneBorderAbove(league.Rules, row) ? QVariant(true) : QVariant();
        if (item->data(kZoneLineRole) != line) item->setData(kZoneLineRole, line);
        const QString tip = zone ? QString(ZoneMark(zone->kind)) + u' ' + ZoneName(*zone) +
                                       QStringLiteral(" (") + ZonePlaces(*zone) + u')'
                                 : QString();
        if (item->toolTip() != tip) item->setToolTip(tip);
    }
}

void LeagueView::ShowTeamRow(int row, const TTeam& team) {
    if (row < 0 || row >= ui_.tab->rowCount()) return;
    const GridRow cells = TeamRowCells(team);
    for (int column = 0; column < GridColumns; ++column) {
        const QString& text = cells[static_cast<size_t>(column)];
        QTableWidgetItem* item = ui_.tab->item(row, column);
        if (item && item->text() == text) continue;
        // A value cut in its narrow column is given whole in the tooltip.
        const int width = kColumnWidths[static_cast<size_t>(column)] - 1;
        const QString tip = gridCells_->ShowsWhole(ui_.tab->font(), text, width) ? QString() : text;
        if (!item) {
            // Filled before it joins the grid: one change for the view, not three.
            item = new QTableWidgetItem(text);
            if (!tip.isEmpty()) item->setToolTip(tip);
            ui_.tab->setItem(row, column, item);
            continue;
        }
        item->setText(text);
        if (item->toolTip() != tip) item->setToolTip(tip);
    }
}

std::vector<GridRow> LeagueView::GridRows() const {
    std::vector<GridRow> rows;
    for (int row = 0; row < ui_.tab->rowCount(); ++row) {
        GridRow cells;
        for (int column = 0; column < GridColumns; ++column)
            if (const QTableWidgetItem* item = ui_.tab->item(row, column))
                cells[static_cast<size_t>(column)] = item->text();
        rows.push_back(cells);
    }
    return rows;
}

// --- The whole league ------------------------------------------------------------

int LeagueView::ShowGridAndLists(const League& league) {
    // Every row a team fills is written below, and only the cells whose text
    // changes are touched: the grid is not emptied first, nor are the lists.
    // The grid paints once, after the command, only the cells that changed:
    // an undo repaints what the command did, not the whole grid (the undo
    // target of bench/run.sh).
    SetupGrid(league.TeamCount);
    QStringList names;
    for (int k = 1; k <= LastTeam(league); ++k) {
        const TTeam& team = league.Teams[k];
        if (!InUse(team)) continue;
        ShowTeamRow(team.place, team);
        names.append(team.name);
    }
    // The rows of teams not entered yet are empty.
    for (int row = static_cast<int>(names.size()) + 1; row <= league.TeamCount; ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (QTableWidgetItem* item = ui_.tab->item(row, column)) item->setText(QString());
    // After the rows, whose tooltips a place's zone then takes.
    ShowZones(league);
    // The league's name shows with its first team.
    if (LeagueExists(league))
        ui_.Tab_liga->setText(names.isEmpty() ? QStringLiteral("Название лиги") : league.LigaName);
    ShowTeamLists(names);
    ShowResultList(league);
    return static_cast<int>(names.size());
}

void LeagueView::ClearGridAndLists(int teamCount) {
    for (int row = 1; row <= teamCount && row < ui_.tab->rowCount(); ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (QTableWidgetItem* item = ui_.tab->item(row, column)) item->setText(QString());
    EmptyLists();
    EmptyFieldsAndChoices();
}

void LeagueView::EmptyLists() {
    EmptyResultList();
    EmptyCalendarList();
    EmptyTeamLists();
}

void LeagueView::EmptyFieldsAndChoices() {
    ui_.Edit1->clear();
    ui_.Edit2->clear();
    ui_.Ed_tech->setCurrentIndex(0);
    shownMatch_ = 0;
    ui_.box_match->setCurrentIndex(-1);
    for (QComboBox* box : TeamSelectors()) box->setCurrentIndex(-1);
    ui_.ListBox1->setCurrentRow(-1);
}

void LeagueView::SelectListPrompts() {
    ui_.box_match->setCurrentIndex(0);
    ui_.ListBox1->setCurrentRow(0);
    for (QComboBox* box : TeamSelectors()) box->setCurrentIndex(0);
}

// --- Teams -------------------------------------------------------------------------

void LeagueView::EmptyTeamLists() {
    for (QComboBox* box : TeamSelectors()) {
        box->clear();
        box->addItem(kTeamPrompt);
    }
}

void LeagueView::ShowTeamLists(const QStringList& names) {
    for (QComboBox* box : TeamSelectors()) ShowItems(box, QStringList{kTeamPrompt} + names);
}

void LeagueView::ShowNewTeam(const League& league, int n) {
    const TTeam& team = league.Teams[n];
    ShowTeamRow(n, team);
    ui_.Tab_liga->setText(league.LigaName);
    for (QComboBox* box : TeamSelectors()) box->addItem(team.name);
}

void LeagueView::ShowCorrectedTeam(const League& league, int k, const QString& typedName) {
    // The corrections selector shows the name as typed, and keeps it chosen.
    for (QComboBox* box : TeamSelectors())
        if (box != ui_.Ed_team && k < box->count()) box->setItemText(k, league.Teams[k].name);
    const int selectedMatch = ui_.box_match->currentIndex();
    EmptyResultList();
    ui_.Ed_team->setItemText(k, typedName);
    ui_.Ed_team->setCurrentIndex(k);
    for (const TMatch& match : league.Results)
        if (InUse(match)) AddResultCaption(ResultCaption(league, match));
    ui_.box_match->setCurrentIndex(selectedMatch);
    // The read-only names of the result editor follow a rename, also while
    // the selector is back on its prompt entry.
    if (shownMatch_ > 0 && InUse(league.Results[shownMatch_])) {
        const TMatch& match = league.Results[shownMatch_];
        ui_.Edit1->setText(league.Teams[match.dom].name);
        ui_.Edit2->setText(league.Teams[match.gos].name);
    }
}

// --- Results -----------------------------------------------------------------------

void LeagueView::EmptyResultList() {
    ui_.box_match->clear();
    ui_.box_match->addItem(kResultPrompt);
}

void LeagueView::ShowResultList(const League& league) {
    resultCaptions_->show(league, league.Results);
}

void LeagueView::AddResultCaption(const QString& caption) {
    ui_.box_match->addItem(caption);
}

void LeagueView::ShowChosenResult(const League& league, int k) {
    const TMatch& match = league.Results[k];
    ui_.Edit1->setText(league.Teams[match.dom].name);
    ui_.Edit2->setText(league.Teams[match.gos].name);
    shownMatch_ = k;
    ui_.Ed_tech->setCurrentIndex(static_cast<int>(match.tech));
}

void LeagueView::ShowCorrectedResult(const League& league, int k) {
    // Goals other than the mark's score made a played match of it.
    ui_.Ed_tech->setCurrentIndex(static_cast<int>(league.Results[k].tech));
    ui_.box_match->setItemText(k, ResultCaption(league, league.Results[k]));
    ui_.box_match->setCurrentIndex(k);
}

bool LeagueView::RemoveResult(int k) {
    ui_.box_match->removeItem(k);
    ui_.box_match->setCurrentIndex(0);
    // The chosen result's fields showed the removed result or one that moved up.
    if (shownMatch_ == k) {
        ui_.Edit1->clear();
        ui_.Edit2->clear();
        ui_.Ed_tech->setCurrentIndex(0);
        shownMatch_ = 0;
        return true;
    }
    if (shownMatch_ > k) --shownMatch_;
    return false;
}

// --- The calendar ----------------------------------------------------------------

void LeagueView::ShowCalendarList(const League& league) {
    calendarCaptions_->show(league, league.Calendar);
    ui_.ListBox1->setCurrentRow(0);
}

void LeagueView::EmptyCalendarList() {
    calendarCaptions_->showPrompt();
}

bool LeagueView::CalendarListed() const {
    // The calendar list holds its prompt row and the fixtures.
    return calendarCaptions_->rowCount() > 1;
}

int LeagueView::SelectedFixture(const League& league) const {
    const int k = ui_.ListBox1->currentRow();
    return k >= 1 && k < calendarCaptions_->rowCount() && SlotInUse(league.Calendar, k) ? k : 0;
}

void LeagueView::AddFixtureCaption(const QString& caption) {
    ui_.ListBox1->addText(caption);
}

void LeagueView::SetFixtureCaption(int k, const QString& caption) {
    ui_.ListBox1->setText(k, caption);
    ui_.ListBox1->setCurrentRow(k);
}

void LeagueView::RemoveFixture(int k) {
    // The later items move up with their slots.
    ui_.ListBox1->removeRow(k);
    ui_.ListBox1->setCurrentRow(std::min(k, calendarCaptions_->rowCount() - 1));
}
