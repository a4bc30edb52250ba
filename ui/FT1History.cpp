// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's history of changes («Правка»: undo and redo) and the
// unsaved state that its title and its exit question follow.

#include <QAction>
#include <QDir>
#include <utility>

#include "files/CalendarFile.h"
#include "files/InPlaceSave.h"
#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "league/Standings.h"
#include "league/WorkHistory.h"
#include "ui/FT1.h"
#include "ui/LeagueView.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

// "Отменить" alone, or "Отменить: результат Арсенал - Челси 2 - 1". A menu
// takes "&" for the key of the next letter: doubled, a name shows it as typed.
QString Named(const QString& verb, QString step) {
    if (step.isEmpty()) return verb;
    return verb + QStringLiteral(": ") + step.replace(u'&', QStringLiteral("&&"));
}

}  // namespace

void TForm1::ShowHistory() {
    ui->actUndo->setEnabled(history_.canUndo());
    ui->actRedo->setEnabled(history_.canRedo());
    ui->actUndo->setText(Named(QStringLiteral("Отменить"), history_.undoName()));
    ui->actRedo->setText(Named(QStringLiteral("Повторить"), history_.redoName()));
}

void TForm1::Commit(const QString& undoText) {
    if (!history_.record(league_, CalendarOn(), undoText)) return;
    ShowHistory();
    ShowUnsaved();
}

void TForm1::ResetHistory() {
    history_.reset(league_, CalendarOn());
    ShowHistory();
    ShowUnsaved();
}

void TForm1::Restore(std::optional<WorkHistory::State> state) {
    if (!state) return;
    league_ = std::move(state->league);
    RankAsOpened(league_);
    ShowLeague(state->calendarOn);
    ShowHistory();
    ShowUnsaved();
}

void TForm1::actUndoClick() {
    Restore(history_.undo(league_));
}

void TForm1::actRedoClick() {
    Restore(history_.redo(league_));
}

void TForm1::ShowLeague(bool calendarOn) {
    const LeagueStage stage = !LeagueExists(league_)    ? LeagueStage::NoLeague
                              : LeagueComplete(league_) ? LeagueStage::Complete
                                                        : LeagueStage::EnteringTeams;
    const int entered = view_->ShowGridAndLists(league_);
    if (!calendarOn) view_->EmptyCalendarList();
    view_->EmptyFieldsAndChoices();
    // While the teams are entered the selectors keep no choice, as after creating.
    if (stage != LeagueStage::EnteringTeams) view_->SelectListPrompts();
    ShowLeagueGroups(stage, CalendarGroup::Keep);
    SetCalendarOn(calendarOn);
    if (calendarOn) view_->ShowCalendarList(league_);
    if (stage == LeagueStage::EnteringTeams)
        ui->inf_name->setText(QStringLiteral("Команда %1").arg(entered + 1));
}

// --- Unsaved work ---------------------------------------------------------------

void TForm1::StartFromOpenedTable() {
    // One ShowUnsaved for both: each asks what is unsaved again.
    history_.markTableSaved(league_);
    ResetHistory();
}

void TForm1::StartFromOpenedCalendar() {
    history_.markCalendarSaved(league_);
    ResetHistory();
}

void TForm1::MarkTableSaved() {
    history_.markTableSaved(league_);
    ShowUnsaved();
}

void TForm1::MarkCalendarSaved() {
    history_.markCalendarSaved(league_);
    ShowUnsaved();
}

bool TForm1::TableUnsaved() const {
    return history_.tableUnsaved(league_);
}

bool TForm1::CalendarUnsaved() const {
    return history_.calendarUnsaved(league_, CalendarListed());
}

void TForm1::ShowUnsaved() {
    // Asked once: each answer compares the league with what is saved.
    const bool unsaved = HasUnsavedWork();
    KeepRecovery(unsaved);
    // Every title set reaches the window system, a fifth of a millisecond
    // each; a title that would not change is left alone (the open target of
    // bench/run.sh). Only here are the file and the mark set.
    const bool modified = !league_.TableFile.isEmpty() && unsaved;
    if (titleShown_ && windowFilePath() == league_.TableFile && isWindowModified() == modified)
        return;
    titleShown_ = true;
    // "liga.ftb[*] — Табловед" once the table has a file; the application's
    // name alone before.
    if (league_.TableFile.isEmpty()) {
        setWindowModified(false);
        setWindowFilePath(QString());
        setWindowTitle(QStringLiteral("Табловед"));
        return;
    }
    setWindowTitle(QString());
    setWindowFilePath(league_.TableFile);
    setWindowModified(modified);
}

// --- Recovery after a crash -----------------------------------------------------

void TForm1::KeepRecovery(bool unsaved) {
    if (!unsaved) return recovery_->drop();
    recovery_->keep(league_, CalendarOn(), Known(league_.TableFile), Known(league_.CalendarFile));
}

bool TForm1::OfferRecovery() {
    // The files first: restored work is then unsaved against what they held
    // before the save that was cut short.
    OfferPreviousContent();
    std::vector<LeftWork> left = TakeLeftWork(RecoveryRoot());
    for (LeftWork& work : left) {
        const QString question =
            QStringLiteral("Найдена несохранённая работа от %1 (%2). Восстановить?")
                .arg(work.note.written.toString(QStringLiteral("dd.MM.yyyy HH:mm")),
                     work.note.ligaName);
        // Only Нет throws the work away; Esc or closing the box leaves it
        // for the next start.
        const Platform::Answer answer = platform_.decide(this, question);
        if (answer == Platform::Answer::No) RemoveLeftWork(work);
        if (answer != Platform::Answer::Yes) continue;
        // A pair that cannot be read, or whose files the user would not take
        // from another window, is kept and offered again: nothing is thrown
        // away unasked.
        bool restored = false;
        if (Run([this, &work, &restored]() { restored = RestoreLeftWork(work); }) && restored) {
            RemoveLeftWork(work);
            return true;
        }
    }
    // The pairs not offered stay for the next start.
    return false;
}

void TForm1::OfferPreviousContent() {
    for (InterruptedSave& save : TakeInterruptedSaves(PreviousContentRoot())) {
        const QString question =
            QStringLiteral(
                "Найдено прежнее содержимое файла %1 от %2: сохранение файла было прервано. "
                "Восстановить?")
                .arg(QDir::toNativeSeparators(save.file),
                     save.started.toString(QStringLiteral("dd.MM.yyyy HH:mm")));
        // As with the work: only Нет throws the copy away, and one that
        // cannot be written back stays for the next start.
        const Platform::Answer answer = platform_.decide(this, question);
        if (answer == Platform::Answer::No) RemoveInterruptedSave(save);
        if (answer == Platform::Answer::Yes) Run([&save]() { RestorePreviousContent(save); });
    }
}

bool TForm1::RestoreLeftWork(const LeftWork& work) {
    // Read in full first, then its files taken as an open takes them.
    League left = ReadLeftWork(work, league_);
    for (const QString& path : {left.TableFile, left.CalendarFile})
        if (!path.isEmpty() && !MayOpen(path)) return false;
    league_ = std::move(left);
    RememberAs(league_.TableFile, work.note.tableRead);
    RememberAs(league_.CalendarFile, work.note.calendarRead);
    RankAsOpened(league_);
    ShowLeague(work.note.calendarOn);
    // Unsaved against the files it came from, as they are on disk now.
    std::optional<League> tableSaved;
    std::optional<League> calendarSaved;
    if (!league_.TableFile.isEmpty()) {
        League disk = league_;
        try {
            LoadTable(disk, league_.TableFile);
            disk.TeamsAdded = league_.TeamsAdded;
            tableSaved = disk;
        } catch (const LeagueError&) {
        }
    }
    if (!league_.CalendarFile.isEmpty()) {
        League disk = league_;
        try {
            LoadCalendar(disk, league_.CalendarFile);
            calendarSaved = disk;
        } catch (const LeagueError&) {
        }
    }
    history_.setSaved(std::move(tableSaved), std::move(calendarSaved));
    ResetHistory();
    return true;
}
