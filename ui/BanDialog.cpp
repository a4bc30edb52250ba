// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/BanDialog.h"

#include <QPoint>
#include <QPushButton>
#include <QToolTip>
#include <algorithm>

#include "league/DateValue.h"
#include "league/Squads.h"
#include "ui/CodePageValidator.h"
#include "ui/DialogSetUp.h"
#include "ui_BanDialog.h"

using namespace tabloved;

// Works on its own copy of the league: AddBan and RemoveCurrent change league_.People, then append
// a step made from People as it then stands and a Russian description, which the caller collects
// through steps(). ShowList rebuilds the list from People.bans in the same order, so a list row is
// also an index into that vector. Both methods therefore call it after each change, before
// choosing a row.
BanDialog::BanDialog(const League& league, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::BanDialog>()), league_(league) {
    ui->setupUi(this);
    SetUpDialog(this, ui->banButtons, QStringLiteral("Применить"));
    ui->banTeam->addItem(QString());
    // The team's number travels as item data, because skipped slots shift the rows: with team 2
    // unused, team 3 sits in row 2.
    for (int k = 1; k <= LastTeam(league_); ++k)
        if (InUse(league_.Teams[k]) && !league_.Teams[k].name.isEmpty())
            ui->banTeam->addItem(league_.Teams[k].name, k);
    ui->banDate->setDisplayFormat(ShortDateFormat());
    ui->banDate->setDate(QDate::currentDate());
    ui->banReason->setValidator(new CodePageValidator(ui->banReason));
    connect(ui->banReason, &QLineEdit::inputRejected, this, [this]() {
        QToolTip::showText(ui->banReason->mapToGlobal(QPoint(0, ui->banReason->height())),
                           CodePageValidator::RefusalHint(), ui->banReason);
    });
    connect(ui->banTeam, &QComboBox::currentIndexChanged, this, &BanDialog::ShowTeamsPlayers);
    connect(ui->banAdd, &QPushButton::clicked, this, &BanDialog::AddBan);
    connect(ui->banRemove, &QPushButton::clicked, this, &BanDialog::RemoveCurrent);
    connect(ui->banList, &QListWidget::currentRowChanged, this,
            [this](int row) { ui->banRemove->setEnabled(row >= 0); });
    ShowTeamsPlayers();
    ShowList();
}

// Out of line: Ui::BanDialog is complete only here.
BanDialog::~BanDialog() = default;

void BanDialog::ShowTeamsPlayers() {
    ui->banPlayer->clear();
    const int team = ui->banTeam->currentData().toInt();
    // The blank first item carries no data, which reads as 0 and leaves the player list empty.
    if (team == 0) return;
    for (const uint16_t id : TeamSquad(league_.People, team))
        ui->banPlayer->addItem(PlayerCaption(*PlayerById(league_.People, id)), id);
}

void BanDialog::AddBan() {
    Ban ban;
    ban.player = static_cast<uint16_t>(ui->banPlayer->currentData().toInt());
    ban.matches = static_cast<uint8_t>(ui->banMatches->value());
    ban.date = ToDateValue(QDateTime(ui->banDate->date(), QTime(0, 0)));
    ban.reason = ui->banReason->text();
    const QString refusal = CheckBan(league_, ban);
    // Also wipes the previous refusal when the ban is accepted, as the text is then empty.
    ui->banNote->setText(refusal);
    if (!refusal.isEmpty()) return;
    // Qualified because the member AddBan hides the free function.
    tabloved::AddBan(league_.People, ban);
    steps_.push_back(
        {league_.People, QStringLiteral("дисквалификация ") +
                             PlayerInTeam(league_, *PlayerById(league_.People, ban.player))});
    ui->banReason->clear();
    ShowList();
    ui->banList->setCurrentRow(ui->banList->count() - 1);
}

void BanDialog::RemoveCurrent() {
    const int row = ui->banList->currentRow();
    if (row < 0 || row >= std::ssize(league_.People.bans)) return;
    const Player* player = PlayerById(league_.People, league_.People.bans[row].player);
    // Taken before the removal, after which this row would mean another ban.
    const QString who = player != nullptr ? PlayerInTeam(league_, *player) : QString();
    RemoveBan(league_.People, row);
    steps_.push_back({league_.People, QStringLiteral("снятие дисквалификации ") + who});
    ui->banNote->clear();
    ShowList();
    // Keeps the place in the list: removing row 2 of 3 selects row 1, and removing the only ban
    // gives -1, no row.
    ui->banList->setCurrentRow(std::min(row, ui->banList->count() - 1));
}

void BanDialog::ShowList() {
    ui->banList->clear();
    for (const Ban& ban : league_.People.bans) ui->banList->addItem(BanCaption(league_, ban));
    // Set directly, since a row that was already -1 sends no currentRowChanged.
    ui->banRemove->setEnabled(ui->banList->currentRow() >= 0);
}
