// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SquadsDialog.h"

#include <QHeaderView>
#include <QPoint>
#include <QPushButton>
#include <QToolTip>

#include "league/Squads.h"
#include "ui/CodePageValidator.h"
#include "ui/DialogSetUp.h"
#include "ui_SquadsDialog.h"

using namespace tabloved;

namespace {

// Edits the squads on a private copy of the league, so the caller's own stays untouched and takes
// the changes from steps(). Add, change and remove follow one path: the fields and the selected
// row give a player, a check returns a refusal text or an empty string, the copy is changed,
// Record stores the players as they now stand, and ShowSquad refills the table. Player id 0 means
// nobody throughout. This role keeps the id on the table's cells.
constexpr int kIdRole = Qt::UserRole;

// Enabled and selectable but not editable: players change only through the fields, where the
// checks run.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

SquadsDialog::SquadsDialog(const League& league, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::SquadsDialog>()), league_(league) {
    ui->setupUi(this);
    SetUpDialog(this, ui->squadButtons, QStringLiteral("Применить"));
    // Enter in the fields adds the player typed: a squad is typed in one go.
    ui->squadAdd->setDefault(true);
    // Unused and nameless slots are skipped, so a combo index is not a slot number; the slot goes
    // along as item data. With slot 2 unused, slot 3 sits at index 1.
    for (int k = 1; k <= LastTeam(league_); ++k)
        if (InUse(league_.Teams[k]) && !league_.Teams[k].name.isEmpty())
            ui->squadTeam->addItem(league_.Teams[k].name, k);
    ui->squadPlayers->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->squadName->setValidator(new CodePageValidator(ui->squadName));
    connect(ui->squadName, &QLineEdit::inputRejected, this, [this]() {
        QToolTip::showText(ui->squadName->mapToGlobal(QPoint(0, ui->squadName->height())),
                           CodePageValidator::RefusalHint(), ui->squadName);
    });
    // Connected after the combo is filled, so adding the teams does not refill the table each
    // time; the call below shows the first squad.
    connect(ui->squadTeam, &QComboBox::currentIndexChanged, this, [this]() {
        ui->squadNote->clear();
        ShowSquad();
    });
    connect(ui->squadPlayers, &QTableWidget::itemSelectionChanged, this, &SquadsDialog::ShowChosen);
    connect(ui->squadAdd, &QPushButton::clicked, this, &SquadsDialog::AddTyped);
    connect(ui->squadChange, &QPushButton::clicked, this, &SquadsDialog::ChangeChosen);
    connect(ui->squadRemove, &QPushButton::clicked, this, &SquadsDialog::RemoveChosen);
    ShowSquad();
    // The dialog opens ready for the first name of the team's squad.
    ui->squadName->setFocus();
}

// Out of line: Ui::SquadsDialog is complete only here.
SquadsDialog::~SquadsDialog() = default;

// With no team listed the data is an invalid QVariant, which reads as 0.
int SquadsDialog::ChosenTeam() const {
    return ui->squadTeam->currentData().toInt();
}

uint16_t SquadsDialog::ChosenPlayer() const {
    const QList<QTableWidgetItem*> chosen = ui->squadPlayers->selectedItems();
    if (chosen.isEmpty()) return 0;
    // Both cells of a row carry the id, so it does not matter which one comes first.
    return static_cast<uint16_t>(chosen.front()->data(kIdRole).toInt());
}

// The id is not set here: AddTyped gets it from AddPlayer, and ChangeChosen fills in the selected
// one.
Player SquadsDialog::Typed() const {
    Player player;
    player.team = static_cast<uint8_t>(ChosenTeam());
    player.number = static_cast<uint8_t>(ui->squadNumber->value());
    player.name = ui->squadName->text();
    return player;
}

void SquadsDialog::AddTyped() {
    const Player player = Typed();
    const QString refusal = CheckPlayer(league_, player);
    // An empty refusal also wipes the note left by an earlier attempt.
    ui->squadNote->setText(refusal);
    if (!refusal.isEmpty()) return;
    const uint16_t id = AddPlayer(league_.People, player);
    Record(QStringLiteral("игрок ") + PlayerInTeam(league_, *PlayerById(league_.People, id)));
    ShowSquad(id);
    // Ready for the next player of the team.
    ui->squadPlayers->clearSelection();
    // The selection goes first, so the emptied fields belong to no listed player.
    ui->squadName->clear();
    ui->squadNumber->setValue(0);
    ui->squadName->setFocus();
}

void SquadsDialog::ChangeChosen() {
    const uint16_t id = ChosenPlayer();
    if (id == 0) {
        ui->squadNote->setText(QStringLiteral("Выберите игрока"));
        return;
    }
    Player player = Typed();
    player.id = id;
    const QString refusal = CheckPlayer(league_, player);
    ui->squadNote->setText(refusal);
    if (!refusal.isEmpty()) return;
    // A copy, not a reference, since ChangePlayer alters the list it comes from; it serves both
    // the comparison and the undo text.
    const Player before = *PlayerById(league_.People, id);
    ChangePlayer(league_.People, player);
    // Pressing the button with nothing altered adds no step, so there is no undo entry that does
    // nothing.
    if (*PlayerById(league_.People, id) == before) return;
    Record(QStringLiteral("изменение игрока ") + PlayerInTeam(league_, before));
    ShowSquad(id);
}

void SquadsDialog::RemoveChosen() {
    const uint16_t id = ChosenPlayer();
    if (id == 0) {
        ui->squadNote->setText(QStringLiteral("Выберите игрока"));
        return;
    }
    const QString refusal = CheckRemovePlayer(league_.People, id);
    ui->squadNote->setText(refusal);
    if (!refusal.isEmpty()) return;
    // The text is made while the player still exists, as his id finds nobody after the removal.
    const QString who = PlayerInTeam(league_, *PlayerById(league_.People, id));
    RemovePlayer(league_.People, id);
    Record(QStringLiteral("удаление игрока ") + who);
    ShowSquad();
}

void SquadsDialog::ShowSquad(uint16_t chosen) {
    QTableWidget* list = ui->squadPlayers;
    // Filling the table changes its selection several times; with its signals held, ShowChosen
    // does not run on half-filled rows and is called once at the end.
    const QSignalBlocker quiet(list);
    const std::vector<uint16_t> ids = TeamSquad(league_.People, ChosenTeam());
    list->clearSelection();
    list->setRowCount(static_cast<int>(ids.size()));
    int row = 0;
    for (const uint16_t id : ids) {
        const Player& player = *PlayerById(league_.People, id);
        // Number 0 stands for no number and shows as a blank cell.
        list->setItem(row, 0,
                      Cell(player.number == 0 ? QString() : QString::number(player.number)));
        QTableWidgetItem* name = Cell(player.name);
        list->setItem(row, 1, name);
        list->item(row, 0)->setData(kIdRole, id);
        name->setData(kIdRole, id);
        if (id == chosen) list->selectRow(row);
        ++row;
    }
    list->resizeRowsToContents();
    ShowChosen();
}

// With nobody selected it turns the two buttons off and leaves the fields alone, so a name already
// typed survives a switch to another team.
void SquadsDialog::ShowChosen() {
    const uint16_t id = ChosenPlayer();
    ui->squadChange->setEnabled(id != 0);
    ui->squadRemove->setEnabled(id != 0);
    if (id == 0) return;
    const Player& player = *PlayerById(league_.People, id);
    ui->squadNumber->setValue(player.number);
    ui->squadName->setText(player.name);
}

// Must run after the change: the step holds a full copy of the players as they are now, not a
// difference.
void SquadsDialog::Record(const QString& undoText) {
    steps_.push_back({league_.People, undoText});
}
