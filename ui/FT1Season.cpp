// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands for the season as it really runs: changing and
// removing fixtures and results, a result's match sheet, moving a round, the
// points taken off teams, the calendar as an iCalendar file for phones and
// calendar programs, and the next season made from this one.

#include <QDateTime>
#include <QSettings>

#include "files/ICalendar.h"
#include "files/RecentFiles.h"
#include "league/Editing.h"
#include "league/NewSeason.h"
#include "ui/DeductionDialog.h"
#include "ui/FT1.h"
#include "ui/IcsExportDialog.h"
#include "ui/LeagueView.h"
#include "ui/MatchSheetDialog.h"
#include "ui/NewSeasonDialog.h"
#include "ui/Platform.h"
#include "ui/SeasonDialogs.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

const QString kNoFixture = QStringLiteral("Выберите матч в календаре");
const QString kNoResult = QStringLiteral("Выберите результат в списке «Выбирете матч»");
// Kept in the program's settings (ProgramSettings()).
const QString kSheetAfterEntryKey = QStringLiteral("sheetAfterEntry");

}  // namespace

void TForm1::actEditFixtureClick() {
    const int k = view_->SelectedFixture(league_);
    if (k == 0) return Warn(kNoFixture);
    EditFixtureDialog dialog(league_, league_.Calendar[k], this);
    if (dialog.exec() != QDialog::Accepted) return;
    const FixtureInput input = dialog.input();
    if (const QString warning = CheckFixtureChange(league_, k, input); !warning.isEmpty())
        return Warn(warning);
    ChangeFixture(league_, k, input);
    view_->SetFixtureCaption(k, FixtureCaption(league_, league_.Calendar[k]));
    Commit(QStringLiteral("изменение матча %1").arg(ui->ListBox1->text(k)));
}

void TForm1::actDeleteFixtureClick() {
    const int k = view_->SelectedFixture(league_);
    if (k == 0) return Warn(kNoFixture);
    const QString caption = ui->ListBox1->text(k);
    if (!Ask(RemoveQuestion(caption))) return;
    RemoveMatch(league_.Calendar, k);
    view_->RemoveFixture(k);
    Commit(QStringLiteral("удаление матча %1").arg(caption));
}

void TForm1::actDeleteResultClick() {
    const int k = ui->box_match->currentIndex();
    if (k < 1 || k >= ui->box_match->count() || !SlotInUse(league_.Results, k))
        return Warn(kNoResult);
    const QString caption = ui->box_match->itemText(k);
    if (!Ask(RemoveResultQuestion(league_, k, caption))) return;
    RemoveResult(league_, k);
    // The result editor's fields showed the removed result.
    if (view_->RemoveResult(k))
        for (QLineEdit* edit : {ui->Edit3, ui->Edit4, ui->Edit5}) edit->clear();
    ShowRecalculatedTable();
    Commit(QStringLiteral("удаление результата %1").arg(caption));
}

void TForm1::actMatchSheetClick() {
    const int k = ui->box_match->currentIndex();
    if (k < 1 || k >= ui->box_match->count() || !SlotInUse(league_.Results, k))
        return Warn(kNoResult);
    EditMatchSheet(k);
}

void TForm1::EditMatchSheet(int k) {
    MatchSheetDialog dialog(league_, k, platform_, this);
    if (dialog.exec() != QDialog::Accepted || dialog.people() == league_.People) return;
    league_.People = dialog.people();
    // The cards count under «Честная игра».
    ShowRecalculatedTable();
    Commit(QStringLiteral("протокол матча"));
}

void TForm1::sheetAfterEntryClick() {
    ProgramSettings()->setValue(kSheetAfterEntryKey, ui->sheetAfterEntry->isChecked());
}

void TForm1::ShowSheetAfterEntryMark() {
    ui->sheetAfterEntry->setChecked(ProgramSettings()->value(kSheetAfterEntryKey, false).toBool());
}

void TForm1::actMoveRoundClick() {
    if (!HasListedFixtures()) return;
    const int k = view_->SelectedFixture(league_);
    MoveRoundDialog dialog(league_, k > 0 ? league_.Calendar[k].tur : 0, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (const QString warning =
            CheckRoundMove(league_, dialog.round(), dialog.newDate(), dialog.shiftLater());
        !warning.isEmpty())
        return Warn(warning);
    if (const QString question = RoundMoveOrderQuestion(league_, dialog.round(), dialog.newDate());
        !question.isEmpty() && !Ask(question))
        return;
    // The captions name no date: the list stays as it is.
    MoveRound(league_, dialog.round(), dialog.newDate(), dialog.shiftLater());
    Commit(QStringLiteral("перенос %1 тура").arg(dialog.round()));
}

void TForm1::actCalendarIcsClick() {
    if (!HasLeague()) return;
    const League shown = ListedLeague();
    const bool hasResults = UsedSlots(shown.Results) > 0;
    if (UsedSlots(shown.Calendar) == 0 && !hasResults) {
        platform_.message(this, NoFixturesText(), Platform::Buttons::Ok);
        return;
    }
    IcsExportDialog dialog(hasResults, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path =
        ChooseSaveFile({QStringLiteral("Календарь iCalendar(*.ics)")}, 1, QStringLiteral(".ics"));
    if (path.isEmpty()) return;
    WriteCalendarIcs(shown, {dialog.withResults(), QDateTime::currentDateTimeUtc()}, path);
}

void TForm1::actDeductionClick() {
    if (!HasCompleteLeague()) return;
    DeductionDialog dialog(league_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    if (dialog.deductions() == league_.Deductions) return;
    league_.Deductions = dialog.deductions();
    ShowRecalculatedTable();
    Commit(QStringLiteral("снятие очков"));
}

void TForm1::actNewSeasonClick() {
    if (!HasCompleteLeague()) return;
    // The old season's unsaved work would live on only in the history: it
    // is offered for saving first, as before any league takes its place.
    if (HasUnsavedWork() && !OfferToSave(true)) return;
    NewSeasonDialog dialog(league_, platform_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    // Its files are the old season's: the new league has none, and its
    // first save asks for a name of its own.
    league_ = MakeNewSeason(league_, dialog.plan());
    ShowLeague(false);
    Commit(QStringLiteral("новый сезон %1").arg(league_.LigaName));
    if (Ask(QStringLiteral("Составить календарь нового сезона?"))) actMakeCalendarClick();
}
