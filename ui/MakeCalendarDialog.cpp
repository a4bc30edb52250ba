#include "ui/MakeCalendarDialog.h"

#include <QDate>
#include <QLayout>
#include <QPushButton>

#include "league/DateValue.h"
#include "ui_MakeCalendarDialog.h"

using namespace tabloved;

MakeCalendarDialog::MakeCalendarDialog(const League& league, uint32_t seed, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::MakeCalendarDialog>()),
      league_(league),
      seed_(seed) {
    ui->setupUi(this);
    // The dialog keeps the size of its contents, but not narrower than designed:
    // a window manager cuts the title of a narrower one.
    const QMargins margins = layout()->contentsMargins();
    ui->rrSummary->setMinimumWidth(minimumWidth() - margins.left() - margins.right());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    ui->rrButtons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Составить"));
    ui->rrButtons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Отмена"));
    ui->rrStartDate->setDisplayFormat(ShortDateFormat());
    // With results entered the calendar goes on from them.
    const CalendarOptions defaults =
        DefaultCalendarOptions(league_, ToDateValue(QDateTime::currentDateTime()));
    ui->rrFirstRound->setValue(defaults.firstRound);
    ui->rrStartDate->setDate(FromDateValue(defaults.startDay).date());

    connect(ui->rrButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->rrButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    const auto update = [this]() { UpdateSummary(); };
    connect(ui->rrSingle, &QRadioButton::toggled, this, update);
    connect(ui->rrFirstRound, &QSpinBox::valueChanged, this, update);
    connect(ui->rrStartDate, &QDateEdit::dateChanged, this, update);
    connect(ui->rrDaysBetween, &QSpinBox::valueChanged, this, update);
    connect(ui->rrSkipPlayed, &QCheckBox::toggled, this, update);
    connect(ui->rrShuffle, &QCheckBox::toggled, this, update);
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
    if (ui->rrShuffle->isChecked()) options.seed = seed_;
    return options;
}

void MakeCalendarDialog::UpdateSummary() {
    const CalendarPlan plan = PlanCalendar(league_, options());
    if (plan.refusal.isEmpty())
        ui->rrSummary->setText(PlanSummary(plan.rounds, static_cast<int>(plan.fixtures.size())));
    else
        ui->rrSummary->setText(QString(plan.refusal).replace(u'\r', QStringLiteral(". ")));
    // The line under the fields already says why nothing can be made.
    ui->rrButtons->button(QDialogButtonBox::Ok)->setEnabled(plan.refusal.isEmpty());
}
