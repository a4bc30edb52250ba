// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's «Сервис» menu: a round-robin calendar made in one
// command, the check of the league held in memory, and the league's
// regulations.

#include <QDateTime>
#include <QRandomGenerator>

#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueCheck.h"
#include "league/RoundRobin.h"
#include "ui/FT1.h"
#include "ui/LeagueView.h"
#include "ui/MakeCalendarDialog.h"
#include "ui/Platform.h"
#include "ui/RulesDialog.h"
#include "ui_FT1.h"

using namespace tabloved;

void TForm1::actMakeCalendarClick() {
    if (!HasCompleteLeague()) return;
    if (CalendarListed() && !AskToDropCalendar()) return;
    MakeCalendarDialog dialog(league_, QRandomGenerator::global()->generate(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    const CalendarPlan plan = dialog.plan();
    if (!plan.refusal.isEmpty()) return Warn(plan.refusal);
    StoreCalendar(league_, plan);
    // A new calendar, as «Новый календарь» makes: it is never saved over the
    // file of the calendar it replaces, which may belong to another league.
    league_.CalendarFile.clear();
    league_.CalendarFileHoldsMore = false;
    view_->ShowCalendarList(league_);
    SetCalendarOn(true);
    Commit(QStringLiteral("составление календаря"));
}

void TForm1::actCheckLeagueClick() {
    if (!HasLeague()) return;
    // The calendar a user sees: one left in memory by the previous league is
    // no longer listed, and is not this league's.
    const QStringList findings =
        CheckLeague(league_, ToDateValue(QDateTime::currentDateTime()), CalendarListed());
    if (findings.isEmpty()) return Inform(CheckMessage(findings));
    platform_.message(this, CheckMessage(findings), Platform::Buttons::Ok);
}

void TForm1::actRulesClick() {
    if (!HasCompleteLeague()) return;
    RulesDialog dialog(league_.Rules, league_.TeamCount, platform_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const Regulations rules = dialog.rules();
    if (rules == league_.Rules) return;
    league_.Rules = rules;
    ShowRecalculatedTable();
    Commit(QStringLiteral("регламент"));
}
