// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's standings filter: by date or by round.

#include "league/Convert.h"
#include "league/DateValue.h"
#include "ui/FT1.h"
#include "ui_FT1.h"

using namespace tabloved;

// Only the mode and the two step buttons change here; the table is not recalculated until another
// handler calls ShowRecalculatedTable.
void TForm1::RadioButton1Click() {
    league_.FilterMode = FilterBy::Date;
    ui->BitBtn6->setEnabled(false);
    ui->BitBtn11->setEnabled(false);
}

void TForm1::RadioButton2Click() {
    league_.FilterMode = FilterBy::Round;
    ui->BitBtn6->setEnabled(true);
    ui->BitBtn11->setEnabled(true);
}

// Stores both the date and the round, whichever mode is set; a negative round leaves MaxTur as it
// was.
void TForm1::BitBtn10Click() {
    league_.FilterDate = ToDateValue(ui->Time->dateTime());
    const int32_t v = StrToInt(ui->MaxT->text());
    if (v >= 0) league_.MaxTur = Low8(v);
    ShowRecalculatedTable();
}

// The upper bound keeps v + 1 within int32_t; out of range, nothing changes, not even the date.
void TForm1::BitBtn6Click() {
    const int32_t v = StrToInt(ui->MaxT->text());
    if (v < 0 || v > 2147483646) return;
    league_.FilterDate = ToDateValue(ui->Time->dateTime());
    ui->MaxT->setText(QString::number(v + 1));
    league_.MaxTur = Low8(v + 1);
    ShowRecalculatedTable();
}

// Stops at round 1: 2 becomes 1, while 1 returns before anything is stored or recalculated.
void TForm1::BitBtn11Click() {
    const int32_t v = StrToInt(ui->MaxT->text());
    if (v < 2) return;
    league_.FilterDate = ToDateValue(ui->Time->dateTime());
    ui->MaxT->setText(QString::number(v - 1));
    league_.MaxTur = Low8(v - 1);
    ShowRecalculatedTable();
}

// Recalculates in either mode, with MaxTur left at its last stored value.
void TForm1::TimeChange() {
    league_.FilterDate = ToDateValue(ui->Time->dateTime());
    ShowRecalculatedTable();
}
