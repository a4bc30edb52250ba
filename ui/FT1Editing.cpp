// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's editing commands: creating a league, entering teams,
// recording results and fixtures, correcting teams and results.

#include <QScopeGuard>
#include <QSignalBlocker>

#include "league/Convert.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "ui/FT1.h"
#include "ui/LeagueView.h"
#include "ui_FT1.h"

using namespace tabloved;

// --- Creating a league and entering teams ---------------------------------------

void TForm1::BitBtn1Click() {
    if (!AskToDropTable()) return;
    const QString kolvo = ui->Inf_kolvo->text();
    const QString liga = ui->Inf_Liga->text();
    if (const QString warning = CheckNewLeague(kolvo, liga); !warning.isEmpty())
        return Warn(warning);
    view_->ClearGridAndLists(league_.TeamCount);
    CreateLeague(league_, liga, StrToInt(kolvo));
    view_->SetupGrid(league_.TeamCount);
    ShowLeagueGroups(LeagueStage::EnteringTeams, CalendarGroup::Off);
    ui->inf_name->setText(QStringLiteral("Команда 1"));
    ResetHistory();
}

void TForm1::BitBtn2Click() {
    const TeamInput input{ui->inf_name->text(),    ui->Inf_city->text(),    ui->inf_country->text(),
                          ui->inf_win->text(),     ui->inf_dr->text(),      ui->inf_lost->text(),
                          ui->inf_WinBall->text(), ui->inf_Lostball->text()};
    if (const QString warning = CheckNewTeam(input); !warning.isEmpty()) return Warn(warning);
    // The group is off once the league is complete; nothing is filled past it.
    const int n = AddTeam(league_, input);
    if (n == 0) return;
    const auto record = qScopeGuard(
        [this, n]() { Commit(QStringLiteral("команда %1").arg(league_.Teams[n].name)); });
    view_->ShowNewTeam(league_, n);
    if (n < league_.TeamCount) {
        ui->inf_name->setText(QStringLiteral("Команда %1").arg(n + 1));
        return;
    }
    ShowLeagueGroups(LeagueStage::Complete, CalendarGroup::Keep);
    view_->SelectListPrompts();
    FinishNewLeague(league_);
    for (int k = 1; k <= league_.TeamCount; ++k)
        view_->ShowTeamRow(league_.Teams[k].place, league_.Teams[k]);
}

// --- Results and the calendar ---------------------------------------------------

void TForm1::BitBtn3Click() {
    const ResultInput input{ui->box_dom->currentIndex(),
                            ui->box_gos->currentIndex(),
                            ui->tur_match->text(),
                            ui->ball_dom->text(),
                            ui->ball_gos->text(),
                            ToDateValue(ui->date_match->dateTime()),
                            static_cast<TechMark>(std::max(0, ui->TechResult->currentIndex()))};
    if (const QString warning = CheckResult(league_, input); !warning.isEmpty())
        return Warn(warning);
    const int slot = AddResult(league_, input);
    if (slot)
        view_->AddResultCaption(
            input.tech == TechMark::None
                ? ResultCaption(league_, league_.Results[slot], input.goalsDom, input.goalsGos)
                : ResultCaption(league_, league_.Results[slot]));
    // A walkover is the exception: the next result is an ordinary one unless
    // chosen again.
    if (slot) ui->TechResult->setCurrentIndex(0);
    // A fixture's kick-off time, taken with it from the calendar, is that
    // match's: the next result keeps the day alone.
    if (slot) {
        const QSignalBlocker blocker(ui->date_match);
        ui->date_match->setDateTime(QDateTime(ui->date_match->date(), QTime(0, 0)));
    }
    ShowRecalculatedTable();
    if (slot)
        Commit(QStringLiteral("результат %1").arg(ResultCaption(league_, league_.Results[slot])));
    // The sheet is a step of its own, undone apart from the result.
    if (slot && ui->sheetAfterEntry->isChecked()) EditMatchSheet(slot);
}

void TForm1::BitBtn5Click() {
    if (!HasSavedTable()) return;
    if (!AskToDropCalendar()) return;
    ClearCalendar(league_);
    view_->EmptyCalendarList();
    SetCalendarOn(true);
    league_.CalendarFile.clear();
    Commit(QStringLiteral("новый календарь"));
}

void TForm1::BitBtn4Click() {
    const FixtureInput input{ui->kal_dom->currentIndex(), ui->kal_gos->currentIndex(),
                             ui->tur_kal->text(), ToDateValue(ui->date_kal->dateTime())};
    if (const QString warning = CheckFixture(league_, input); !warning.isEmpty())
        return Warn(warning);
    if (const int slot = AddFixture(league_, input)) {
        const QString caption = FixtureCaption(league_, league_.Calendar[slot]);
        view_->AddFixtureCaption(caption);
        Commit(QStringLiteral("игра %1").arg(caption));
    }
}

void TForm1::ListBox1Click() {
    const int k = ui->ListBox1->currentRow();
    // Row 0 is the list's heading entry and -1 means no selection; neither stands for a fixture.
    if (k <= 0 || k > MaxMatches) return;
    const TMatch& fixture = league_.Calendar[k];
    if (!InUse(fixture)) return;
    // A calendar may name a team number the selectors do not have. With 17 entries (the prompt and
    // 16 teams), number 20 selects -1, which leaves the choice blank.
    ui->box_dom->setCurrentIndex(fixture.dom < ui->box_dom->count() ? fixture.dom : -1);
    ui->box_gos->setCurrentIndex(fixture.gos < ui->box_gos->count() ? fixture.gos : -1);
    ui->tur_match->setText(QString::number(fixture.tur));
    // Holds back the date field's change signals until the handler returns, so filling it from a
    // fixture does not count as an edit by the user.
    const QSignalBlocker blocker(ui->date_match);
    ui->date_match->setDateTime(FromDateValue(fixture.date));
}

// --- Corrections ------------------------------------------------------------------

void TForm1::Ed_teamChange() {
    const int k = ui->Ed_team->currentIndex();
    // Entry 0 is the prompt, so the index is also the team's number; the fields keep their
    // contents when no team is chosen.
    if (k <= 0 || k > league_.TeamCount) return;
    const TTeam& team = league_.Teams[k];
    ui->ed_name->setText(team.name);
    ui->ed_city->setText(team.city);
    ui->ed_country->setText(team.country);
    // These are the base figures entered for the team, not totals that include the recorded
    // results.
    ui->ed_win->setText(QString::number(team.base_win));
    ui->ed_dr->setText(QString::number(team.base_dr));
    ui->ed_lost->setText(QString::number(team.base_lost));
    ui->ed_wball->setText(QString::number(team.base_winball));
    ui->ed_lBall->setText(QString::number(team.base_lostball));
}

void TForm1::BitBtn7Click() {
    const int k = ui->Ed_team->currentIndex();
    if (k <= 0 || k > league_.TeamCount) return;
    const TeamInput input{ui->ed_name->text(),  ui->ed_city->text(), ui->ed_country->text(),
                          ui->ed_win->text(),   ui->ed_dr->text(),   ui->ed_lost->text(),
                          ui->ed_wball->text(), ui->ed_lBall->text()};
    if (const QString warning = CheckTeamTexts(input.name, input.city, input.country);
        !warning.isEmpty())
        return Warn(warning);
    // A field that fails to convert ends the command with the fields before it
    // kept: that part is a step of its own too.
    const auto record = qScopeGuard([this, k]() {
        Commit(QStringLiteral("исправление команды %1").arg(league_.Teams[k].name));
    });
    CorrectTeam(league_, k, input);
    view_->ShowCorrectedTeam(league_, k, input.name);
    ShowRecalculatedTable();
}

void TForm1::box_matchChange() {
    const int k = ui->box_match->currentIndex();
    if (k <= 0 || k > MaxMatches) return;
    const TMatch& match = league_.Results[k];
    if (!InUse(match)) return;
    // The result's own time of day comes with its day, so that a correction
    // keeps a kick-off time the result has and gives none to one without.
    ui->Ed_date->setDateTime(FromDateValue(match.date));
    view_->ShowChosenResult(league_, k);
    ui->Edit3->setText(QString::number(match.goals_dom));
    ui->Edit4->setText(QString::number(match.goals_gos));
    ui->Edit5->setText(QString::number(match.tur));
}

void TForm1::Ed_techChange() {
    // A mark chosen shows the score it counts as, which is what is saved
    // with it; «Обычный» leaves the goals to be typed.
    const auto tech = static_cast<TechMark>(std::max(0, ui->Ed_tech->currentIndex()));
    if (tech == TechMark::None) return;
    const StoredScore counted = TechScore(tech);
    ui->Edit3->setText(QString::number(counted.dom));
    ui->Edit4->setText(QString::number(counted.gos));
}

void TForm1::BitBtn9Click() {
    const int k = ui->box_match->currentIndex();
    if (k <= 0 || k > MaxMatches || !InUse(league_.Results[k])) return;
    const auto record = qScopeGuard([this, k]() {
        Commit(QStringLiteral("исправление результата %1")
                   .arg(ResultCaption(league_, league_.Results[k])));
    });
    CorrectResult(league_, k, ToDateValue(ui->Ed_date->dateTime()), ui->Edit3->text(),
                  ui->Edit4->text(), ui->Edit5->text(),
                  static_cast<TechMark>(std::max(0, ui->Ed_tech->currentIndex())));
    view_->ShowCorrectedResult(league_, k);
    ShowRecalculatedTable();
}
