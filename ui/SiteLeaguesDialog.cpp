// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SiteLeaguesDialog.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>

#include "files/SeasonsSite.h"
#include "league/LeagueError.h"
#include "ui/DialogSetUp.h"
#include "ui/FileFilters.h"
#include "ui/Platform.h"
#include "ui_SiteLeaguesDialog.h"

using namespace tabloved;

namespace {

// Edits an ordered list of leagues, with the list widget as its only store: each row carries its
// table and calendar paths as item data under these two roles, and leagues() rebuilds the result
// from them. Rows come in through AddRow, which reads the league's files to get a name for the
// caption. The buttons then work on the current row, and UpdateButtons keeps them in step with it.
// Nothing is written back to the caller's list; the caller asks for leagues().
constexpr int kTableRole = Qt::UserRole;
constexpr int kCalendarRole = Qt::UserRole + 1;

// Compares absolute, cleaned paths, so «a/../liga.ftb» and «liga.ftb» match when both start from
// the same folder. An empty path matches nothing, not even another empty one: a league without a
// table of its own blocks no choice.
bool SameFile(const QString& a, const QString& b) {
    return !a.isEmpty() && !b.isEmpty() &&
           QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
               QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// «Лига 2025 — liga.ftb + liga.fkl»; the league's name when its files read.
QString Caption(const QString& name, const RecentFile& league) {
    QString caption = QFileInfo(league.table).fileName();
    if (!league.calendar.isEmpty())
        caption += QStringLiteral(" + ") + QFileInfo(league.calendar).fileName();
    // An empty name is how AddRow reports files that could not be read.
    return name.isEmpty() ? caption + QStringLiteral(" — не читается")
                          : name + QStringLiteral(" — ") + caption;
}

}  // namespace

// The platform is kept by reference and must outlive the dialog; the own table's path is copied.
SiteLeaguesDialog::SiteLeaguesDialog(const QString& ownTable, const QList<RecentFile>& leagues,
                                     Platform& platform, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::SiteLeaguesDialog>()),
      platform_(platform),
      ownTable_(ownTable) {
    ui->setupUi(this);
    SetUpDialog(this, ui->siteLeaguesButtons, QStringLiteral("Сохранить"));
    // Kept leagues stay listed even when their files no longer read: the
    // publish then names the file.
    for (const RecentFile& league : leagues) AddRow(league, ui->siteLeaguesList->count(), true);
    connect(ui->siteLeagueAdd, &QPushButton::clicked, this, &SiteLeaguesDialog::AddTable);
    connect(ui->siteLeagueCalendar, &QPushButton::clicked, this,
            &SiteLeaguesDialog::ChooseCalendar);
    connect(ui->siteLeagueRemove, &QPushButton::clicked, this, &SiteLeaguesDialog::RemoveLeague);
    connect(ui->siteLeagueUp, &QPushButton::clicked, this, [this] { MoveLeague(-1); });
    connect(ui->siteLeagueDown, &QPushButton::clicked, this, [this] { MoveLeague(1); });
    // Selecting a row by code also comes through here, which is why MoveLeague and ChooseCalendar
    // need no call of their own.
    connect(ui->siteLeaguesList, &QListWidget::currentRowChanged, this,
            &SiteLeaguesDialog::UpdateButtons);
    if (ui->siteLeaguesList->count() > 0) ui->siteLeaguesList->setCurrentRow(0);
    // With an empty list no row is ever selected and no signal comes, so the buttons are set by
    // hand.
    UpdateButtons();
}

// Out of line: Ui::SiteLeaguesDialog is complete only here.
SiteLeaguesDialog::~SiteLeaguesDialog() = default;

QList<RecentFile> SiteLeaguesDialog::leagues() const {
    QList<RecentFile> list;
    for (int row = 0; row < ui->siteLeaguesList->count(); ++row) {
        const QListWidgetItem* item = ui->siteLeaguesList->item(row);
        list.append({item->data(kTableRole).toString(), item->data(kCalendarRole).toString()});
    }
    return list;
}

// Reads the league before touching the list. When reading fails, `quiet` decides: true lists the
// row anyway, marked as unreadable, and returns true; false shows the error and returns false with
// the list unchanged. Only LeagueError is handled here, other exceptions pass to the caller.
bool SiteLeaguesDialog::AddRow(const RecentFile& league, int row, bool quiet) {
    QString name;
    try {
        name = ReadSiteLeague(league.table, league.calendar).LigaName;
    } catch (const LeagueError& error) {
        if (!quiet) {
            platform_.error(this, error.message());
            return false;
        }
    }
    auto* item = new QListWidgetItem(Caption(name, league));
    item->setData(kTableRole, league.table);
    item->setData(kCalendarRole, league.calendar);
    // The caption has bare file names, so the full paths go here to tell apart files of the same
    // name in different folders.
    item->setToolTip(QDir::toNativeSeparators(league.table) +
                     (league.calendar.isEmpty()
                          ? QString()
                          : QStringLiteral("\n") + QDir::toNativeSeparators(league.calendar)));
    // The list takes ownership of the item.
    ui->siteLeaguesList->insertItem(row, item);
    return true;
}

// The cheap path checks come before AddRow reads the files, and each refusal leaves the list as it
// was.
void SiteLeaguesDialog::AddTable() {
    const QString table = platform_.openFileName(this, kOpenFilters, kTableFilter);
    if (table.isEmpty()) return;
    if (SameFile(table, ownTable_))
        return platform_.error(this, QStringLiteral("Это таблица самой лиги: она на сайте и так."));
    for (const RecentFile& league : leagues())
        if (SameFile(table, league.table))
            return platform_.error(this, QStringLiteral("Эта таблица уже в списке."));
    // The calendar it was last opened with comes along.
    const std::unique_ptr<QSettings> settings = ProgramSettings();
    QString calendar = CalendarUsedWith(ReadRecentFiles(*settings), table);
    // A remembered calendar that has since gone is dropped, so the table is added without one
    // instead of failing to read.
    if (!calendar.isEmpty() && !QFileInfo::exists(calendar)) calendar.clear();
    // Taken before the insertion, the count is the index the new row will get: with 3 leagues
    // listed it goes to row 3.
    const int row = ui->siteLeaguesList->count();
    if (AddRow({table, calendar}, row, false)) ui->siteLeaguesList->setCurrentRow(row);
    UpdateButtons();
}

// Replaces the whole row rather than its calendar alone, so that the new pair of files is read and
// checked together and the caption and tooltip are made afresh.
void SiteLeaguesDialog::ChooseCalendar() {
    const int row = ui->siteLeaguesList->currentRow();
    if (row < 0) return;
    const QString calendar = platform_.openFileName(this, kOpenFilters, kCalendarFilter);
    if (calendar.isEmpty()) return;
    const QString table = ui->siteLeaguesList->item(row)->data(kTableRole).toString();
    // The new row goes in above the old one, so a refusal returns with the old row still in place.
    if (!AddRow({table, calendar}, row, false)) return;
    // The insertion pushed the old row down by one. takeItem gives up ownership, hence the delete.
    delete ui->siteLeaguesList->takeItem(row + 1);
    ui->siteLeaguesList->setCurrentRow(row);
}

void SiteLeaguesDialog::RemoveLeague() {
    const int row = ui->siteLeaguesList->currentRow();
    if (row < 0) return;
    delete ui->siteLeaguesList->takeItem(row);
    // Done once the row is gone, so the buttons follow the final count: removing the first of two
    // leagues leaves one, with nowhere to move.
    UpdateButtons();
}

// `by` is -1 for up and 1 for down; a move past either end, or with no row selected, does nothing.
void SiteLeaguesDialog::MoveLeague(int by) {
    const int row = ui->siteLeaguesList->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= ui->siteLeaguesList->count()) return;
    QListWidgetItem* item = ui->siteLeaguesList->takeItem(row);
    ui->siteLeaguesList->insertItem(to, item);
    // The selection follows the moved league, so repeated presses carry the same one further.
    ui->siteLeaguesList->setCurrentRow(to);
}

void SiteLeaguesDialog::UpdateButtons() {
    const int row = ui->siteLeaguesList->currentRow();
    const int count = ui->siteLeaguesList->count();
    ui->siteLeagueCalendar->setEnabled(row >= 0);
    ui->siteLeagueRemove->setEnabled(row >= 0);
    ui->siteLeagueUp->setEnabled(row > 0);
    // The last row cannot go down: with 3 leagues, row 2 gives 3 < 3, which is false.
    ui->siteLeagueDown->setEnabled(row >= 0 && row + 1 < count);
}
