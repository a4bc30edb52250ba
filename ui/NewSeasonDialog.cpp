// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/NewSeasonDialog.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "files/TableFile.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "league/LeagueViews.h"
#include "league/Messages.h"
#include "league/Standings.h"
#include "ui/CodePageValidator.h"
#include "ui/DialogSetUp.h"
#include "ui/FileFilters.h"
#include "ui/Platform.h"
#include "ui_NewSeasonDialog.h"

using namespace tabloved;

namespace {

// A team kept is known by its number in the old league; one coming in by its texts.
constexpr int kTeamRole = Qt::UserRole;
// These two are set only on teams coming in, whose kTeamRole holds the name as text where a kept
// team has its number.
constexpr int kCityRole = Qt::UserRole + 1;
constexpr int kCountryRole = Qt::UserRole + 2;

// «Арсенал (Лондон, Англия)», the city and country left out when empty.
QString TeamCaption(const QString& name, const QString& city, const QString& country) {
    // Collecting only the filled parts avoids stray commas and empty brackets: with no city the
    // caption is «Арсенал (Англия)».
    QStringList where;
    for (const QString& text : {city, country})
        if (!text.isEmpty()) where << text;
    return where.isEmpty() ? name : QStringLiteral("%1 (%2)").arg(name, where.join(u", "));
}

// Passing the list as parent appends the item and makes the list its owner, so callers may set
// data through the returned pointer but must not delete it.
QListWidgetItem* CheckableItem(const QString& text, bool checked, QListWidget* list) {
    auto* item = new QListWidgetItem(text, list);
    // Replaces the default flags, so the item can be selected and ticked but not edited in place
    // or dragged.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    return item;
}

}  // namespace

NewSeasonDialog::NewSeasonDialog(const League& league, Platform& platform, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::NewSeasonDialog>()),
      platform_(platform),
      league_(league) {
    ui->setupUi(this);
    SetUpDialog(this, ui->seasonButtons, QStringLiteral("Создать"));
    for (QLineEdit* edit :
         {ui->seasonName, ui->seasonTeamName, ui->seasonTeamCity, ui->seasonTeamCountry}) {
        edit->setValidator(new CodePageValidator(edit));
        edit->setMaxLength(MaxTextLength);
    }
    ui->seasonName->setText(AdvancedSeasonName(league.LigaName));
    for (const int k : TeamsByPlace(league)) {
        const TTeam& team = league.Teams[k];
        // Each team starts ticked, and its number in the old league is what plan() returns for it.
        CheckableItem(TeamCaption(team.name, team.city, team.country), true, ui->seasonKept)
            ->setData(kTeamRole, k);
    }
    connect(ui->seasonAddTeam, &QPushButton::clicked, this, &NewSeasonDialog::AddTypedTeam);
    connect(ui->seasonTeamName, &QLineEdit::returnPressed, this, &NewSeasonDialog::AddTypedTeam);
    connect(ui->seasonFromTable, &QPushButton::clicked, this, &NewSeasonDialog::AddTeamsFromTable);
    // Connected after the kept list is filled, so setting up its items does not recount for each
    // one; the call below counts once.
    for (QListWidget* list : {ui->seasonKept, ui->seasonAdded})
        connect(list, &QListWidget::itemChanged, this, &NewSeasonDialog::UpdateCount);
    UpdateCount();
}

// Out of line: Ui::NewSeasonDialog is complete only here.
NewSeasonDialog::~NewSeasonDialog() = default;

// Builds the plan afresh from the ticks in both lists, in row order. It changes nothing, so
// UpdateCount and accept() can call it at any time.
NewSeasonPlan NewSeasonDialog::plan() const {
    NewSeasonPlan plan{ui->seasonName->text(), {}, {}};
    for (int row = 0; row < ui->seasonKept->count(); ++row) {
        const QListWidgetItem* item = ui->seasonKept->item(row);
        if (item->checkState() == Qt::Checked) plan.kept.push_back(item->data(kTeamRole).toInt());
    }
    for (int row = 0; row < ui->seasonAdded->count(); ++row) {
        const QListWidgetItem* item = ui->seasonAdded->item(row);
        // Unticked teams stay in the list and can be ticked again; they are merely left out of the
        // plan.
        if (item->checkState() != Qt::Checked) continue;
        plan.added.push_back({item->data(kTeamRole).toString(), item->data(kCityRole).toString(),
                              item->data(kCountryRole).toString()});
    }
    return plan;
}

// The dialog closes only when CheckNewSeason finds no fault; otherwise the fault is shown and all
// choices remain.
void NewSeasonDialog::accept() {
    const QString fault = CheckNewSeason(league_, plan());
    if (fault.isEmpty()) return QDialog::accept();
    platform_.message(this, fault, Platform::Buttons::Yes);
}

void NewSeasonDialog::AddTypedTeam() {
    // Trimmed first, so a name made of spaces counts as empty.
    const SeasonTeam team{ui->seasonTeamName->text().trimmed(),
                          ui->seasonTeamCity->text().trimmed(),
                          ui->seasonTeamCountry->text().trimmed()};
    // The team's own texts are checked at once, its name among the others
    // when the season is made.
    const QString fault = team.name.isEmpty() ? QStringLiteral("Введите название команды")
                                              : CheckTeamTexts(team.name, team.city, team.country);
    if (!fault.isEmpty()) {
        platform_.message(this, fault, Platform::Buttons::Yes);
        return;
    }
    AddComingTeam(team, true);
    ui->seasonTeamName->clear();
    ui->seasonTeamCity->clear();
    ui->seasonTeamCountry->clear();
    // Puts the cursor back for typing the next team.
    ui->seasonTeamName->setFocus(Qt::OtherFocusReason);
}

void NewSeasonDialog::AddTeamsFromTable() {
    const QString path = platform_.openFileName(this, kOpenFilters, kTableFilter);
    // An empty path means no file was chosen.
    if (path.isEmpty()) return;
    // A dialog's own event loop must see no exception: a file refused is
    // said here and adds nothing.
    League other;
    try {
        LoadTable(other, path);
    } catch (const LeagueError& error) {
        return platform_.error(this, error.message());
    }
    RankAsOpened(other);
    // Numbers in the other table mean nothing in this league, so only the texts are carried over,
    // and they are copied into the items before that table goes away.
    for (const int k : TeamsByPlace(other)) {
        const TTeam& team = other.Teams[k];
        // A table's teams come in unticked, for the user to pick from, while a typed team is
        // ticked at once.
        AddComingTeam({team.name, team.city, team.country}, false);
    }
}

// The item is already in the list while its data is being set, so itemChanged can bring
// UpdateCount before all three texts are there. That does not matter, because the count depends on
// the tick alone.
void NewSeasonDialog::AddComingTeam(const SeasonTeam& team, bool checked) {
    QListWidgetItem* item =
        CheckableItem(TeamCaption(team.name, team.city, team.country), checked, ui->seasonAdded);
    item->setData(kTeamRole, team.name);
    item->setData(kCityRole, team.city);
    item->setData(kCountryRole, team.country);
    UpdateCount();
}

// Counts through plan(), so the number shown follows the same rule as the season made: 18 old
// teams with 3 unticked and 2 added give 17. The limits are only displayed here; accept() puts the
// plan through CheckNewSeason.
void NewSeasonDialog::UpdateCount() {
    const NewSeasonPlan chosen = plan();
    const int count = static_cast<int>(chosen.kept.size() + chosen.added.size());
    ui->seasonCount->setText(
        QStringLiteral("В новом сезоне %1 %2 (от 2 до %3)")
            .arg(count)
            .arg(RussianPlural(count, QStringLiteral("команда"), QStringLiteral("команды"),
                               QStringLiteral("команд")))
            .arg(MaxTeams));
}
