// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RoundSheetDialog.h"

#include <QLayout>
#include <QPushButton>

#include "ui/DialogSetUp.h"
#include "ui_RoundSheetDialog.h"

// Puts the given round into the field and selects it, so that typing replaces it at once; round()
// reads back whatever the field holds then.
RoundSheetDialog::RoundSheetDialog(int round, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::RoundSheetDialog>()) {
    ui->setupUi(this);
    SetUpDialog(this, ui->rsButtons, QStringLiteral("Записать"));
    ui->rsRound->setValue(round);
    ui->rsRound->selectAll();
}

RoundSheetDialog::~RoundSheetDialog() = default;

int RoundSheetDialog::round() const {
    return ui->rsRound->value();
}
