// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's history of changes («Правка»: undo and redo) and the
// unsaved state that its title and its exit question follow.

#include <QAction>
#include <QTableWidget>
#include <QUndoStack>
#include <utility>

#include "files/CalendarFile.h"
#include "files/Recovery.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "league/Standings.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

// More than an evening's entries; each step holds two small leagues.
constexpr int kHistorySteps = 200;

// "Отменить" alone, or "Отменить: результат Арсенал - Челси 2 - 1".
QString Named(const QString& verb, const QString& step) {
    return step.isEmpty() ? verb : verb + QStringLiteral(": ") + step;
}

}  // namespace

// One step of the history: the window's state before and after a command.
// The command has already run when its step is recorded, so the first redo,
// which QUndoStack::push runs, does nothing.
class LeagueStep : public QUndoCommand {
public:
    LeagueStep(TForm1& form, TForm1::WindowState before, TForm1::WindowState after,
               const QString& text)
        : QUndoCommand(text), form_(form), before_(std::move(before)), after_(std::move(after)) {}

    void undo() override { form_.Restore(before_, after_); }
    void redo() override {
        if (std::exchange(recorded_, false)) return;
        form_.Restore(after_, before_);
    }

private:
    TForm1& form_;
    TForm1::WindowState before_;
    TForm1::WindowState after_;
    bool recorded_ = true;
};

namespace {

bool SameState(const League& a, bool aCalendarOn, const League& b, bool bCalendarOn) {
    return aCalendarOn == bCalendarOn && a.CalendarFile == b.CalendarFile &&
           a.CalendarFileHoldsMore == b.CalendarFileHoldsMore && SameTable(a, b) &&
           SameCalendar(a, b);
}

}  // namespace

void TForm1::SetupHistory() {
    history_ = new QUndoStack(this);
    history_->setUndoLimit(kHistorySteps);
    ui->actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    connect(history_, &QUndoStack::canUndoChanged, ui->actUndo, &QAction::setEnabled);
    connect(history_, &QUndoStack::canRedoChanged, ui->actRedo, &QAction::setEnabled);
    connect(history_, &QUndoStack::undoTextChanged, this, [this](const QString& step) {
        ui->actUndo->setText(Named(QStringLiteral("Отменить"), step));
    });
    connect(history_, &QUndoStack::redoTextChanged, this, [this](const QString& step) {
        ui->actRedo->setText(Named(QStringLiteral("Повторить"), step));
    });
    Bind(ui->actUndo, &QAction::triggered, &TForm1::actUndoClick);
    Bind(ui->actRedo, &QAction::triggered, &TForm1::actRedoClick);
}

void TForm1::Commit(const QString& undoText) {
    WindowState now{league_, ui->GroupBox5->isEnabled()};
    if (SameState(now.league, now.calendarOn, committed_.league, committed_.calendarOn)) return;
    history_->push(new LeagueStep(*this, committed_, now, undoText));
    committed_ = std::move(now);
    ShowUnsaved();
}

void TForm1::ResetHistory() {
    history_->clear();
    committed_ = {league_, ui->GroupBox5->isEnabled()};
    ShowUnsaved();
}

void TForm1::Restore(const WindowState& state, const WindowState& other) {
    League next = state.league;
    // The filter and the names the files were saved under belong to the
    // window, not to the step.
    next.FilterMode = league_.FilterMode;
    next.FilterDate = league_.FilterDate;
    next.MaxTur = league_.MaxTur;
    next.TableFile = league_.TableFile;
    next.ReportFile = league_.ReportFile;
    // A new calendar dropped its file's name; its undo brings the name back.
    if (state.league.CalendarFile == other.league.CalendarFile) {
        next.CalendarFile = league_.CalendarFile;
        next.CalendarFileHoldsMore = league_.CalendarFileHoldsMore;
    }
    league_ = std::move(next);
    ShowLeague(state.calendarOn);
    committed_ = {league_, state.calendarOn};
    ShowUnsaved();
}

void TForm1::actUndoClick() {
    history_->undo();
}

void TForm1::actRedoClick() {
    history_->redo();
}

void TForm1::ShowLeague(bool calendarOn) {
    const LeagueStage stage = league_.LigaName.isEmpty() ? LeagueStage::NoLeague
                              : LeagueComplete(league_)  ? LeagueStage::Complete
                                                         : LeagueStage::EnteringTeams;
    // Every row a team fills is written below, and only the cells whose text
    // changes are touched: the grid is not emptied first, nor are the lists.
    // The grid paints once, after the command, only the cells that changed:
    // an undo repaints what the command did, not the whole grid (the undo
    // target of bench/run.sh).
    SetupGrid();
    // While the teams are entered the rows show them as entered, unranked.
    if (stage == LeagueStage::Complete) {
        // Ranked from the places a file read gives (its order), as opening
        // ranks: teams level on every count keep that order.
        int place = 0;
        for (TTeam& team : league_.Teams)
            if (InUse(team)) team.place = static_cast<uint8_t>(++place);
        ComputeStandings(league_);
    }
    QStringList names;
    for (int k = 1; k <= LastTeam(league_); ++k) {
        const TTeam& team = league_.Teams[k];
        if (!InUse(team)) continue;
        ShowTeamRow(team.place, team);
        names.append(team.name);
    }
    // The rows of teams not entered yet are empty.
    for (int row = static_cast<int>(names.size()) + 1; row <= league_.TeamCount; ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (QTableWidgetItem* item = ui->tab->item(row, column)) item->setText(QString());
    // The league's name shows with its first team.
    if (stage != LeagueStage::NoLeague)
        ui->Tab_liga->setText(names.isEmpty() ? QStringLiteral("Название лиги") : league_.LigaName);
    ShowTeamLists(names);
    QStringList captions;
    for (const TMatch& match : league_.Results)
        if (InUse(match)) captions.append(ResultCaption(league_, match));
    ShowResultList(captions);
    if (!calendarOn) ShowCalendarList(QStringList());
    EmptyFieldsAndChoices();
    // While the teams are entered the selectors keep no choice, as after creating.
    if (stage != LeagueStage::EnteringTeams) SelectListPrompts();
    ShowLeagueGroups(stage, CalendarGroup::Keep);
    SetGroupActive(ui->GroupBox5, calendarOn);
    if (calendarOn) ShowCalendarList();
    if (stage == LeagueStage::EnteringTeams)
        ui->inf_name->setText(QStringLiteral("Команда %1").arg(names.size() + 1));
}

void TForm1::ShowCalendarList() {
    // The list is filled at once, not per fixture.
    QStringList captions;
    for (const TMatch& fixture : league_.Calendar)
        if (InUse(fixture)) captions.append(FixtureCaption(league_, fixture));
    ShowCalendarList(captions);
    ui->ListBox1->setCurrentRow(0);
}

// --- Unsaved work ---------------------------------------------------------------

void TForm1::MarkTableSaved() {
    tableSaved_ = league_;
    committed_.league.TableFile = league_.TableFile;
    ShowUnsaved();
}

void TForm1::MarkCalendarSaved() {
    calendarSaved_ = league_;
    // A name given by saving is no change of the next step.
    committed_.league.CalendarFile = league_.CalendarFile;
    committed_.league.CalendarFileHoldsMore = league_.CalendarFileHoldsMore;
    ShowUnsaved();
}

bool TForm1::TableUnsaved() const {
    if (league_.LigaName.isEmpty()) return false;
    return !tableSaved_ || tableSaved_->TableFile != league_.TableFile ||
           !SameTable(*tableSaved_, league_);
}

bool TForm1::CalendarUnsaved() const {
    // Only a calendar that has a file or is listed can be saved.
    if (league_.CalendarFile.isEmpty() && ui->ListBox1->count() <= 1) return false;
    return !calendarSaved_ || calendarSaved_->CalendarFile != league_.CalendarFile ||
           !SameCalendar(*calendarSaved_, league_);
}

void TForm1::ShowUnsaved() {
    KeepRecovery();
    // Every title set reaches the window system, a fifth of a millisecond
    // each; a title that would not change is left alone (the open target of
    // bench/run.sh). Only here are the file and the mark set.
    const bool modified = !league_.TableFile.isEmpty() && HasUnsavedWork();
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

void TForm1::KeepRecovery() {
    if (!HasUnsavedWork()) {
        if (recovered_) recovery_->remove();
        recovered_.reset();
        return;
    }
    const bool calendarOn = ui->GroupBox5->isEnabled();
    // A file read or saved after the pair was written changes the pair too:
    // the restored work compares its first save with what was read last.
    auto prints = std::make_pair(Known(league_.TableFile), Known(league_.CalendarFile));
    if (recovered_ && recovered_->league.TableFile == league_.TableFile &&
        SameState(recovered_->league, recovered_->calendarOn, league_, calendarOn) &&
        prints == recoveredPrints_)
        return;
    try {
        recovery_->write(league_, calendarOn, prints.first, prints.second);
        recovered_ = WindowState{league_, calendarOn};
        recoveredPrints_ = std::move(prints);
    } catch (const LeagueError&) {
        // The work goes on without a pair (a full disk); the next change tries again.
        recovered_.reset();
    }
}

bool TForm1::OfferRecovery() {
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

bool TForm1::RestoreLeftWork(const LeftWork& work) {
    // Read in full first, then its files taken as an open takes them.
    League left = ReadLeftWork(work, league_);
    for (const QString& path : {left.TableFile, left.CalendarFile})
        if (!path.isEmpty() && !MayOpen(path)) return false;
    league_ = std::move(left);
    RememberAs(league_.TableFile, work.note.tableRead);
    RememberAs(league_.CalendarFile, work.note.calendarRead);
    ShowLeague(work.note.calendarOn);
    // Unsaved against the files it came from, as they are on disk now.
    tableSaved_.reset();
    calendarSaved_.reset();
    if (!league_.TableFile.isEmpty()) {
        League disk = league_;
        try {
            LoadTable(disk, league_.TableFile);
            disk.TeamsAdded = league_.TeamsAdded;
            tableSaved_ = disk;
        } catch (const LeagueError&) {
        }
    }
    if (!league_.CalendarFile.isEmpty()) {
        League disk = league_;
        try {
            LoadCalendar(disk, league_.CalendarFile);
            calendarSaved_ = disk;
        } catch (const LeagueError&) {
        }
    }
    ResetHistory();
    return true;
}
