// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MakeCalendarDialog.h"

#include <QDate>
#include <QLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPoint>
#include <QPushButton>

#include "league/DateValue.h"
#include "ui/DialogSetUp.h"
#include "ui_MakeCalendarDialog.h"

using namespace tabloved;

// Gathers the choices for a calendar and shows after each change what they would make. The field
// signals lead to UpdateSummary, which calls plan(); plan() reads the excluded dates itself and
// takes the rest from options(). The summary line and the OK button thus rest on the same
// computation that plan() gives its caller. The league is held by reference and must outlive the
// dialog, while the seed is fixed at construction, so repeated calls draw the teams from the same
// seed.
MakeCalendarDialog::MakeCalendarDialog(const League& league, uint32_t seed, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::MakeCalendarDialog>()),
      league_(league),
      seed_(seed) {
    ui->setupUi(this);
    SetUpDialog(this, ui->rrButtons, QStringLiteral("Составить"));
    ui->rrStartDate->setDisplayFormat(ShortDateFormat());
    // With results entered the calendar goes on from them.
    const CalendarOptions defaults =
        DefaultCalendarOptions(league_, ToDateValue(QDateTime::currentDateTime()));
    // Set before the signals are connected, so filling in the defaults computes no plan;
    // UpdateSummary at the end makes the first one.
    ui->rrFirstRound->setValue(defaults.firstRound);
    ui->rrStartDate->setDate(FromDateValue(defaults.startDay).date());

    const auto update = [this]() { UpdateSummary(); };
    // Watching this one button is enough: options() takes one circle when it is checked and two
    // otherwise.
    connect(ui->rrSingle, &QRadioButton::toggled, this, update);
    connect(ui->rrFirstRound, &QSpinBox::valueChanged, this, update);
    connect(ui->rrStartDate, &QDateEdit::dateChanged, this, update);
    connect(ui->rrDaysBetween, &QSpinBox::valueChanged, this, update);
    connect(ui->rrSkipPlayed, &QCheckBox::toggled, this, update);
    connect(ui->rrShuffle, &QCheckBox::toggled, this, update);
    connect(ui->rrExcludedDates, &QPlainTextEdit::textChanged, this, update);

    // Clubs sharing a ground: two teams of the calendar, added as a pair.
    for (QComboBox* box : {ui->rrGroundTeam1, ui->rrGroundTeam2}) {
        // The value 0 stands for no team, since team numbers start at 1; the ground pair methods
        // test for it.
        box->addItem(QStringLiteral("Название команды"), 0);
        for (int k = 1; k <= LastTeam(league_); ++k)
            if (InUse(league_.Teams[k]) && !league_.Teams[k].name.isEmpty())
                box->addItem(league_.Teams[k].name, k);
        // A team picked here touches only the buttons, as it is no part of the plan until the pair
        // is added.
        connect(box, &QComboBox::currentIndexChanged, this, [this]() { UpdateGroundButtons(); });
    }
    connect(ui->rrGroundAdd, &QPushButton::clicked, this, [this]() { AddGroundPair(); });
    connect(ui->rrGroundRemove, &QPushButton::clicked, this, [this]() {
        // takeItem gives up the list's ownership, so the item is deleted here. With no current row
        // it returns null, which delete ignores.
        delete ui->rrGroundPairs->takeItem(ui->rrGroundPairs->currentRow());
        UpdateGroundButtons();
        UpdateSummary();
    });
    connect(ui->rrGroundPairs, &QListWidget::currentRowChanged, this,
            [this]() { UpdateGroundButtons(); });
    UpdateGroundButtons();
    UpdateSummary();
}

// Out of line: Ui::MakeCalendarDialog is complete only here.
MakeCalendarDialog::~MakeCalendarDialog() = default;

CalendarOptions MakeCalendarDialog::options() const {
    CalendarOptions options;
    options.circles = ui->rrSingle->isChecked() ? 1 : 2;
    options.firstRound = ui->rrFirstRound->value();
    options.startDay = ToDateValue(QDateTime(ui->rrStartDate->date(), QTime(0, 0)));
    options.daysBetween = ui->rrDaysBetween->value();
    options.skipPlayed = ui->rrSkipPlayed->isChecked();
    // With the shuffle off, seed keeps the default that CalendarOptions gives it.
    if (ui->rrShuffle->isChecked()) options.seed = seed_;
    for (int i = 0; i < ui->rrGroundPairs->count(); ++i) {
        // AddGroundPair stored the two team numbers as a point: teams 3 and 7 come back as x = 3,
        // y = 7.
        const QPoint pair = ui->rrGroundPairs->item(i)->data(Qt::UserRole).toPoint();
        options.groundPairs.emplace_back(pair.x(), pair.y());
    }
    return options;
}

CalendarPlan MakeCalendarDialog::plan() const {
    ExcludedDates excluded = ParseExcludedDates(ui->rrExcludedDates->toPlainText());
    // A line of the days without a round that reads as no day refuses first.
    if (!excluded.refusal.isEmpty()) return CalendarPlan{{}, 0, std::move(excluded.refusal)};
    CalendarOptions chosen = options();
    chosen.excludedDates = std::move(excluded.ranges);
    return PlanCalendar(league_, chosen);
}

void MakeCalendarDialog::AddGroundPair() {
    const int a = ui->rrGroundTeam1->currentData().toInt();
    const int b = ui->rrGroundTeam2->currentData().toInt();
    if (a == 0 || b == 0 || a == b) return;
    // The list owns the item it is given as parent.
    auto* item = new QListWidgetItem(
        QStringLiteral("%1 — %2").arg(league_.Teams[a].name, league_.Teams[b].name),
        ui->rrGroundPairs);
    item->setData(Qt::UserRole, QPoint(a, b));
    // Going back to the placeholders also disables the Add button, through currentIndexChanged.
    ui->rrGroundTeam1->setCurrentIndex(0);
    ui->rrGroundTeam2->setCurrentIndex(0);
    UpdateSummary();
}

void MakeCalendarDialog::UpdateGroundButtons() {
    const int a = ui->rrGroundTeam1->currentData().toInt();
    const int b = ui->rrGroundTeam2->currentData().toInt();
    ui->rrGroundAdd->setEnabled(a != 0 && b != 0 && a != b);
    // currentRow is -1 when no pair is selected.
    ui->rrGroundRemove->setEnabled(ui->rrGroundPairs->currentRow() >= 0);
}

void MakeCalendarDialog::UpdateSummary() {
    const CalendarPlan plan = this->plan();
    // A refusal separates its lines with carriage returns, which are turned into ". " to fit one
    // running text.
    if (plan.refusal.isEmpty())
        ui->rrSummary->setText(PlanSummary(plan.rounds, static_cast<int>(plan.fixtures.size())));
    else
        ui->rrSummary->setText(QString(plan.refusal).replace(u'\r', QStringLiteral(". ")));
    // The line under the fields already says why nothing can be made.
    ui->rrButtons->button(QDialogButtonBox::Ok)->setEnabled(plan.refusal.isEmpty());
}
