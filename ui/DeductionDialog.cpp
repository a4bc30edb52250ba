// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/DeductionDialog.h"

#include <QPushButton>

#include "league/DateValue.h"
#include "league/Deductions.h"
#include "ui/DialogSetUp.h"
#include "ui_DeductionDialog.h"

using namespace tabloved;

// Edits a list of point deductions on the dialog's own league, so the caller sees nothing until it
// reads deductions(). Adding and removing both change the vector first, then rebuild the list
// through ShowList, which keeps list row i equal to vector index i. Each then selects a row again,
// because the rebuild drops the selection.
DeductionDialog::DeductionDialog(const League& league, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::DeductionDialog>()), league_(league) {
    ui->setupUi(this);
    SetUpDialog(this, ui->dedButtons, QStringLiteral("Применить"));
    // The blank entry carries no data, so AddDeduction reads it as team 0, while the slots offered
    // below start at 1.
    ui->dedTeam->addItem(QString());
    for (int k = 1; k <= LastTeam(league_); ++k)
        if (InUse(league_.Teams[k]) && !league_.Teams[k].name.isEmpty())
            ui->dedTeam->addItem(league_.Teams[k].name, k);
    ui->dedDate->setDisplayFormat(ShortDateFormat());
    ui->dedDate->setDate(QDate::currentDate());
    connect(ui->dedAdd, &QPushButton::clicked, this, &DeductionDialog::AddDeduction);
    connect(ui->dedRemove, &QPushButton::clicked, this, &DeductionDialog::RemoveCurrent);
    connect(ui->dedList, &QListWidget::currentRowChanged, this,
            [this](int row) { ui->dedRemove->setEnabled(row >= 0); });
    ShowList();
}

// Out of line: Ui::DeductionDialog is complete only here.
DeductionDialog::~DeductionDialog() = default;

void DeductionDialog::AddDeduction() {
    Deduction deduction;
    deduction.team = static_cast<uint8_t>(ui->dedTeam->currentData().toInt());
    deduction.points = static_cast<uint8_t>(ui->dedPoints->value());
    deduction.date = ToDateValue(QDateTime(ui->dedDate->date(), QTime(0, 0)));
    deduction.reason = ui->dedReason->text().trimmed().left(MaxTextLength);
    const QString refusal = CheckDeduction(league_, deduction);
    // An empty refusal also wipes the message left by an earlier failed attempt.
    ui->dedNote->setText(refusal);
    if (!refusal.isEmpty()) return;
    league_.Deductions.push_back(deduction);
    ui->dedReason->clear();
    ShowList();
    ui->dedList->setCurrentRow(ui->dedList->count() - 1);
}

void DeductionDialog::RemoveCurrent() {
    const int row = ui->dedList->currentRow();
    if (row < 0 || row >= std::ssize(league_.Deductions)) return;
    league_.Deductions.erase(league_.Deductions.begin() + row);
    ui->dedNote->clear();
    ShowList();
    // Removing row 2 of three selects min(2, 1) = 1; removing the only row gives -1, no selection.
    ui->dedList->setCurrentRow(std::min(row, ui->dedList->count() - 1));
}

void DeductionDialog::ShowList() {
    ui->dedList->clear();
    for (const Deduction& deduction : league_.Deductions)
        ui->dedList->addItem(DeductionCaption(league_, deduction));
    // Refilling selects nothing, so the button stays off until a setCurrentRow or a click fires
    // currentRowChanged.
    ui->dedRemove->setEnabled(ui->dedList->currentRow() >= 0);
}
