// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/SeasonDialogs.h"

#include <cmath>

#include "league/DateValue.h"
#include "ui/DialogSetUp.h"
#include "ui_EditFixtureDialog.h"
#include "ui_MoveRoundDialog.h"

using namespace tabloved;

// Two dialogs that edit the season's calendar, one a single fixture and the other a round's day.
// Each constructor fills the widgets from the league, and the caller reads the choice back through
// the getters; neither dialog changes the league itself. Dates pass through as numbers whose whole
// part is the day and whose fraction is the time, while the date fields show the day alone. The
// fixture dialog therefore keeps the fraction aside, and the round dialog returns midnight.
EditFixtureDialog::EditFixtureDialog(const League& league, const TMatch& fixture, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::EditFixtureDialog>()) {
    ui->setupUi(this);
    SetUpDialog(this, ui->efButtons, QStringLiteral("Изменить"));
    ui->efDate->setDisplayFormat(ShortDateFormat());
    for (QComboBox* box : {ui->efHome, ui->efAway}) {
        // Entry 0 is the prompt, so a combo index is also the team's slot number and needs no
        // translation.
        box->addItem(QStringLiteral("Название команды"));
        for (int k = 1; k <= LastTeam(league); ++k) box->addItem(league.Teams[k].name);
    }
    ui->efDate->setDate(FromDateValue(fixture.date).date());
    // The date field would lose the fraction: 45000.75 leaves 0.75 here for input() to add back.
    timeOfDay_ = fixture.date - std::floor(fixture.date);
    ui->efRound->setValue(fixture.tur);
    // A slot past the listed teams falls back to the prompt: with 16 teams the count is 17, so
    // slot 17 shows entry 0.
    ui->efHome->setCurrentIndex(fixture.dom < ui->efHome->count() ? fixture.dom : 0);
    ui->efAway->setCurrentIndex(fixture.gos < ui->efAway->count() ? fixture.gos : 0);
}

// Out of line: the Ui classes are complete only here.
EditFixtureDialog::~EditFixtureDialog() = default;

FixtureInput EditFixtureDialog::input() const {
    const double day = ToDateValue(QDateTime(ui->efDate->date(), QTime(0, 0)));
    return {ui->efHome->currentIndex(), ui->efAway->currentIndex(),
            QString::number(ui->efRound->value()), day + timeOfDay_};
}

// The league is held by reference and read again at each change of round, so it must outlive the
// dialog.
MoveRoundDialog::MoveRoundDialog(const League& league, int round, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::MoveRoundDialog>()), league_(league) {
    ui->setupUi(this);
    SetUpDialog(this, ui->mrButtons, QStringLiteral("Перенести"));
    ui->mrDate->setDisplayFormat(ShortDateFormat());
    for (const int r : CalendarRounds(league))
        ui->mrRound->addItem(QStringLiteral("%1 тур").arg(r), r);
    // The round number is looked up in the item data; a round not in the calendar gives -1, and
    // the first entry is taken.
    const int at = ui->mrRound->findData(round);
    ui->mrRound->setCurrentIndex(at >= 0 ? at : 0);
    // The signal is connected only below, so the first day is filled in by hand.
    ShowRoundDay();
    connect(ui->mrRound, &QComboBox::currentIndexChanged, this, [this]() { ShowRoundDay(); });
}

MoveRoundDialog::~MoveRoundDialog() = default;

int MoveRoundDialog::round() const {
    return ui->mrRound->currentData().toInt();
}

double MoveRoundDialog::newDate() const {
    return ToDateValue(QDateTime(ui->mrDate->date(), QTime(0, 0)));
}

bool MoveRoundDialog::shiftLater() const {
    return ui->mrShiftLater->isChecked();
}

void MoveRoundDialog::ShowRoundDay() {
    // An empty calendar has no round to look up, and the date field stays as it was.
    if (ui->mrRound->count() == 0) return;
    ui->mrDate->setDate(FromDateValue(RoundDay(league_, round())).date());
}
