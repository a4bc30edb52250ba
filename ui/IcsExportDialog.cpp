// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/IcsExportDialog.h"

#include <QLayout>
#include <QPushButton>

#include "ui/DialogSetUp.h"
#include "ui_IcsExportDialog.h"

IcsExportDialog::IcsExportDialog(bool hasResults, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::IcsExportDialog>()) {
    ui->setupUi(this);
    SetUpDialog(this, ui->icsButtons, QStringLiteral("Сохранить…"));
    ui->icsWithResults->setEnabled(hasResults);
}

// Out of line: Ui::IcsExportDialog is complete only here.
IcsExportDialog::~IcsExportDialog() = default;

// A tick counts only while the box is enabled: without results the constructor disables it, and
// the answer is false even if the form leaves it ticked.
bool IcsExportDialog::withResults() const {
    return ui->icsWithResults->isEnabled() && ui->icsWithResults->isChecked();
}
