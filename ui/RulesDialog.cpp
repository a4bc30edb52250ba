// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/RulesDialog.h"

#include <QIntValidator>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>

#include "league/Discipline.h"
#include "ui/CodePageValidator.h"
#include "ui/DialogSetUp.h"
#include "ui/Platform.h"
#include "ui_RulesDialog.h"

using namespace tabloved;

namespace {

// Edits a league's regulations: the constructor fills the widgets, rules() reads them back, and
// accept() refuses to close on bad points or a bad reset round. The criteria live only in their
// list widget: moving, adding or removing one reads them with criteria(), alters that vector and
// hands it to ShowCriteria(), which rebuilds the list and refreshes the choices. The zones live in
// zones_, which the zone list mirrors row for row. A change of zones is made on a copy and passed
// to TryZones(), which replaces zones_ only when the check finds no fault.
constexpr int kCriterionRole = Qt::UserRole;

const QString kOwnSet = QStringLiteral("Свой набор");

}  // namespace

RulesDialog::RulesDialog(const Regulations& rules, int teamCount, Platform& platform,
                         QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::RulesDialog>()),
      platform_(platform),
      start_(rules),
      teamCount_(teamCount) {
    ui->setupUi(this);
    SetUpDialog(this, ui->rulesButtons, QStringLiteral("Применить"));
    ui->rulesWinPoints->setValue(rules.winPoints);
    ui->rulesDrawPoints->setValue(rules.drawPoints);
    ui->rulesLossPoints->setValue(rules.lossPoints);
    ui->rulesTechGoals->setChecked(rules.techGoals);
    for (const RulesPreset& preset : RulesPresets()) ui->rulesPreset->addItem(preset.name);
    // Added last, so its index equals the number of ready sets, which is the index UpdateChoices()
    // arrives at when none matches. The box must be filled before ShowCriteria() selects in it.
    ui->rulesPreset->addItem(kOwnSet);
    ShowCriteria(rules.criteria);
    // activated comes only from the user's choice, so the setCurrentIndex() in UpdateChoices()
    // does not lead back into ChoosePreset().
    connect(ui->rulesPreset, &QComboBox::activated, this, &RulesDialog::ChoosePreset);
    connect(ui->rulesUp, &QPushButton::clicked, this, [this] { MoveCurrent(-1); });
    connect(ui->rulesDown, &QPushButton::clicked, this, [this] { MoveCurrent(1); });
    connect(ui->rulesAdd, &QPushButton::clicked, this, &RulesDialog::AddCriterion);
    connect(ui->rulesRemove, &QPushButton::clicked, this, &RulesDialog::RemoveCurrent);
    connect(ui->rulesCriteria, &QListWidget::currentRowChanged, this, &RulesDialog::UpdateChoices);

    for (const ZoneKind kind : ZoneKinds())
        ui->rulesZoneKind->addItem(QString(ZoneMark(kind)) + u' ' + ZoneKindName(kind),
                                   static_cast<int>(kind));
    // Set before any zone is shown: a spin box cuts a value down to its maximum.
    ui->rulesZoneFrom->setMaximum(teamCount);
    ui->rulesZoneTo->setMaximum(teamCount);
    ui->rulesZoneName->setValidator(new CodePageValidator(ui->rulesZoneName));
    // Goes through the same check as typed zones. With -1 no zone is selected, so changing and
    // removing start disabled.
    TryZones(rules.zones, -1);

    const DisciplineRules& discipline = rules.discipline;
    // The limits come before the values, which setValue() would otherwise cut to the box's earlier
    // maximum.
    for (QSpinBox* box : {ui->rulesYellowBan, ui->rulesRedBan, ui->rulesSecondYellowBan})
        box->setMaximum(MaxDisciplineMatches);
    ui->rulesYellowBan->setValue(discipline.yellowBan);
    ui->rulesRedBan->setValue(discipline.redBan);
    ui->rulesSecondYellowBan->setValue(discipline.secondYellowBan);
    ui->rulesCardsReset->setValidator(
        new QIntValidator(0, MaxDisciplineRound, ui->rulesCardsReset));
    // A stored 0 means never and is shown as an empty field, which CardsReset() reads back as 0.
    if (discipline.cardsReset > 0)
        ui->rulesCardsReset->setText(QString::number(discipline.cardsReset));
    connect(ui->rulesZones, &QListWidget::currentRowChanged, this, &RulesDialog::ShowZone);
    // A click on the current zone brings its values back after a refused change.
    connect(ui->rulesZones, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { ShowZone(ui->rulesZones->row(item)); });
    connect(ui->rulesZoneAdd, &QPushButton::clicked, this, [this] {
        std::vector<Zone> zones = zones_;
        zones.push_back(TypedZone());
        // The size of the unchanged zones_ is the new zone's index in the copy: with three zones,
        // the fourth is at 3.
        TryZones(std::move(zones), static_cast<int>(zones_.size()));
    });
    connect(ui->rulesZoneChange, &QPushButton::clicked, this, [this] {
        const int row = ui->rulesZones->currentRow();
        if (row < 0) return;
        std::vector<Zone> zones = zones_;
        // The row can index zones_ directly because TryZones() fills the list in the order of
        // zones_.
        zones[static_cast<size_t>(row)] = TypedZone();
        TryZones(std::move(zones), row);
    });
    connect(ui->rulesZoneRemove, &QPushButton::clicked, this, [this] {
        const int row = ui->rulesZones->currentRow();
        if (row < 0) return;
        std::vector<Zone> zones = zones_;
        zones.erase(zones.begin() + row);
        TryZones(std::move(zones), -1);
    });
}

// Out of line: Ui::RulesDialog is complete only here.
RulesDialog::~RulesDialog() = default;

// Starts from the regulations given at the beginning, so whatever the dialog has no field for is
// carried over unchanged.
Regulations RulesDialog::rules() const {
    Regulations rules = start_;
    rules.winPoints = static_cast<uint8_t>(ui->rulesWinPoints->value());
    rules.drawPoints = static_cast<uint8_t>(ui->rulesDrawPoints->value());
    rules.lossPoints = static_cast<uint8_t>(ui->rulesLossPoints->value());
    rules.criteria = criteria();
    rules.techGoals = ui->rulesTechGoals->isChecked();
    rules.zones = zones_;
    rules.discipline.yellowBan = static_cast<uint8_t>(ui->rulesYellowBan->value());
    rules.discipline.redBan = static_cast<uint8_t>(ui->rulesRedBan->value());
    rules.discipline.secondYellowBan = static_cast<uint8_t>(ui->rulesSecondYellowBan->value());
    // CardsReset() may be -1 until accept() has let the dialog close, and the cast turns that into
    // 255; the value counts only after acceptance.
    rules.discipline.cardsReset = static_cast<uint8_t>(CardsReset());
    return rules;
}

// The points are checked before the reset round, and the first fault ends the attempt, so one
// message is shown at a time and the focus goes to the field concerned.
void RulesDialog::accept() {
    const Regulations chosen = rules();
    const QString fault = CheckPoints(chosen.winPoints, chosen.drawPoints, chosen.lossPoints);
    if (!fault.isEmpty()) {
        platform_.message(this, fault, Platform::Buttons::Yes);
        ui->rulesWinPoints->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (CardsReset() < 0) {
        platform_.message(this,
                          QStringLiteral("Тур, после которого жёлтые карточки считаются заново, — "
                                         "число от 1 до %1; пусто — никогда")
                              .arg(MaxDisciplineRound),
                          Platform::Buttons::Yes);
        ui->rulesCardsReset->setFocus(Qt::OtherFocusReason);
        return;
    }
    QDialog::accept();
}

int RulesDialog::CardsReset() const {
    const QString text = ui->rulesCardsReset->text().trimmed();
    if (text.isEmpty()) return 0;
    bool ok = false;
    const int round = text.toInt(&ok);
    // A typed 0 gives -1, not 0: only an empty field means never.
    return ok && round >= 1 && round <= MaxDisciplineRound ? round : -1;
}

std::vector<RankCriterion> RulesDialog::criteria() const {
    std::vector<RankCriterion> criteria;
    for (int row = 0; row < ui->rulesCriteria->count(); ++row)
        criteria.push_back(
            static_cast<RankCriterion>(ui->rulesCriteria->item(row)->data(kCriterionRole).toInt()));
    return criteria;
}

void RulesDialog::ShowCriteria(const std::vector<RankCriterion>& criteria) {
    // Read before clear(), which resets the current row to -1.
    const int row = ui->rulesCriteria->currentRow();
    ui->rulesCriteria->clear();
    for (const RankCriterion criterion : criteria) {
        auto* item = new QListWidgetItem(CriterionName(criterion), ui->rulesCriteria);
        item->setData(kCriterionRole, static_cast<int>(criterion));
    }
    // Keeps the selection at the same place, cut to the new length: removing the last of five
    // leaves row 4, which becomes 3. An empty list gives -1.
    ui->rulesCriteria->setCurrentRow(std::min(row, ui->rulesCriteria->count() - 1));
    // Called directly because no signal comes when the current row does not change, as when it
    // stays -1.
    UpdateChoices();
}

void RulesDialog::ChoosePreset(int index) {
    const std::vector<RulesPreset>& presets = RulesPresets();
    // «Свой набор» keeps the list; the box then names the set it matches.
    if (index < 0 || index >= std::ssize(presets)) return UpdateChoices();
    ShowCriteria(presets[static_cast<size_t>(index)].criteria);
}

void RulesDialog::MoveCurrent(int by) {
    std::vector<RankCriterion> list = criteria();
    const int row = ui->rulesCriteria->currentRow();
    const int to = row + by;
    if (row < 0 || to < 0 || to >= std::ssize(list)) return;
    std::swap(list[static_cast<size_t>(row)], list[static_cast<size_t>(to)]);
    ShowCriteria(list);
    // ShowCriteria() has put the selection back on the old row, which now holds the neighbour.
    // Following the moved criterion lets repeated clicks carry it further.
    ui->rulesCriteria->setCurrentRow(to);
}

void RulesDialog::AddCriterion() {
    // The box of available criteria has index -1 when it is empty, that is, when nothing is left
    // to add.
    if (ui->rulesAvailable->currentIndex() < 0) return;
    std::vector<RankCriterion> list = criteria();
    list.push_back(static_cast<RankCriterion>(ui->rulesAvailable->currentData().toInt()));
    ShowCriteria(list);
    ui->rulesCriteria->setCurrentRow(ui->rulesCriteria->count() - 1);
}

void RulesDialog::RemoveCurrent() {
    std::vector<RankCriterion> list = criteria();
    const int row = ui->rulesCriteria->currentRow();
    if (row < 0) return;
    list.erase(list.begin() + row);
    ShowCriteria(list);
}

// The ready set the list matches, the criteria not yet listed, and which
// buttons can act.
void RulesDialog::UpdateChoices() {
    const std::vector<RankCriterion> list = criteria();
    const std::vector<RulesPreset>& presets = RulesPresets();
    const auto match = std::find_if(presets.begin(), presets.end(),
                                    [&list](const RulesPreset& p) { return p.criteria == list; });
    // A set matches only with the same criteria in the same order. Without a match the difference
    // is the number of sets: with three, index 3, the user's own set.
    ui->rulesPreset->setCurrentIndex(static_cast<int>(match - presets.begin()));
    ui->rulesAvailable->clear();
    // Criteria already in the list are not offered, so none can be added twice.
    for (const RankCriterion criterion : ListedCriteria())
        if (std::find(list.begin(), list.end(), criterion) == list.end())
            ui->rulesAvailable->addItem(CriterionName(criterion), static_cast<int>(criterion));
    const int row = ui->rulesCriteria->currentRow();
    ui->rulesUp->setEnabled(row > 0);
    // With four criteria, row 3 is the last: 3 + 1 < 4 fails, and it cannot move down.
    ui->rulesDown->setEnabled(row >= 0 && row + 1 < ui->rulesCriteria->count());
    ui->rulesRemove->setEnabled(row >= 0);
    ui->rulesAdd->setEnabled(ui->rulesAvailable->count() > 0);
}

// Nothing is judged here; the zone is checked together with the others in TryZones().
Zone RulesDialog::TypedZone() const {
    Zone zone;
    zone.from = static_cast<uint8_t>(ui->rulesZoneFrom->value());
    zone.to = static_cast<uint8_t>(ui->rulesZoneTo->value());
    zone.kind = static_cast<ZoneKind>(ui->rulesZoneKind->currentData().toInt());
    zone.name = ui->rulesZoneName->text().trimmed();
    return zone;
}

bool RulesDialog::TryZones(std::vector<Zone> zones, int current) {
    const QString fault = CheckZones(zones, teamCount_);
    if (!fault.isEmpty()) {
        platform_.message(this, fault, Platform::Buttons::Yes);
        // Returns before the list or the fields are touched, so the typed values stay to be
        // corrected.
        return false;
    }
    const Zone* chosen = current >= 0 ? &zones[static_cast<size_t>(current)] : nullptr;
    // A copy, because after the sort `chosen` may point at another zone, and after the move it no
    // longer points into this function's vector. From there on it only tells whether a zone was
    // asked for.
    const Zone kept = chosen ? *chosen : Zone{};
    // The list runs down the table.
    std::stable_sort(zones.begin(), zones.end(),
                     [](const Zone& a, const Zone& b) { return a.from < b.from; });
    zones_ = std::move(zones);
    // Without this, clearing and refilling would call ShowZone() for passing rows and overwrite
    // the fields. ShowZone() is therefore called by hand at the end.
    const QSignalBlocker quiet(ui->rulesZones);
    ui->rulesZones->clear();
    int row = -1;
    for (size_t i = 0; i < zones_.size(); ++i) {
        const Zone& zone = zones_[i];
        // The kind is told when the name does not tell it.
        QString text = QString(ZoneMark(zone.kind)) + u' ' + ZonePlaces(zone) +
                       QStringLiteral(" — ") + ZoneName(zone);
        if (ZoneName(zone) != ZoneKindName(zone.kind))
            text += QStringLiteral(" (") + ZoneKindName(zone.kind) + u')';
        ui->rulesZones->addItem(text);
        // Finds the zone again by value, since sorting may have moved it: a zone from place 3
        // added after zones from 1 and 5 goes in at index 2 and ends at row 1.
        if (chosen && zone == kept) row = static_cast<int>(i);
    }
    ui->rulesZones->setCurrentRow(row);
    ShowZone(row);
    return true;
}

void RulesDialog::ShowZone(int row) {
    ui->rulesZoneChange->setEnabled(row >= 0);
    ui->rulesZoneRemove->setEnabled(row >= 0);
    // Without a selected zone the fields keep their values, ready to be added as another zone.
    if (row < 0 || row >= std::ssize(zones_)) return;
    const Zone& zone = zones_[static_cast<size_t>(row)];
    ui->rulesZoneFrom->setValue(zone.from);
    ui->rulesZoneTo->setValue(zone.to);
    // Uses the kind's number as the box's index, so ZoneKinds() must list the kinds in the order
    // of their values, starting from 0.
    ui->rulesZoneKind->setCurrentIndex(static_cast<int>(zone.kind));
    ui->rulesZoneName->setText(zone.name);
}
