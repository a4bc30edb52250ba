// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/Window.h"

#include <QAction>
#include <QFileInfo>

#include "support/ProgramTexts.h"

using namespace tabloved;

// Drives the main window through controls found by their object names and reads back what they
// show. The steps that enter data fill the fields and then click the button, so the form's own
// handlers change the league. Questions and file dialogs are answered at once from the platform's
// queues, so an answer must be queued before the click or trigger that needs it, and one left
// unused would go to a later question.
Window::Window() = default;

void Window::click(const char* button) const {
    QTest::mouseClick(get<QPushButton>(button), Qt::LeftButton);
}

void Window::choose(const char* name, int index) const {
    QComboBox* box = combo(name);
    box->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
    // emitted by hand.
    emit box->activated(index);
}

void Window::clickFixture(int row) const {
    CaptionList* list = calendarList();
    const QRect rect = list->visualRect(list->rowIndex(row));
    // The viewport receives an item view's mouse events, and visualRect is in its coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
}

QString Window::cell(int row, int column) const {
    const QTableWidgetItem* item = grid()->item(row, column);
    // A cell that was never given an item reads as an empty text.
    return item ? item->text() : QString();
}

QStringList Window::row(int r) const {
    QStringList cells;
    // Nine columns are read whatever the grid holds, so in cells() the cell (2, 1) is entry 2 * 9
    // + 1 = 19.
    for (int c = 0; c < 9; ++c) cells.append(cell(r, c));
    return cells;
}

QStringList Window::cells() const {
    QStringList all;
    for (int r = 0; r < grid()->rowCount(); ++r) all += row(r);
    return all;
}

QStringList Window::items(const char* name) const {
    QStringList texts;
    const QComboBox* box = combo(name);
    for (int i = 0; i < box->count(); ++i) texts.append(box->itemText(i));
    return texts;
}

QStringList Window::calendarItems() const {
    QStringList texts;
    for (int i = 0; i < calendarList()->count(); ++i) texts.append(calendarList()->text(i));
    return texts;
}

void Window::createLeague(const QString& name, int teams) const {
    type("Inf_Liga", name);
    type("Inf_kolvo", QString::number(teams));
    click("BitBtn1");
}

void Window::addTeam(const QString& name, const QString& stats) const {
    // Figures missing from a shorter list are typed as empty text, not as 0: "3,1" leaves the last
    // three fields blank.
    QStringList values = stats.isEmpty() ? QStringList{"0", "0", "0", "0", "0"} : stats.split(u',');
    type("inf_name", name);
    type("inf_win", values.value(0));
    type("inf_dr", values.value(1));
    type("inf_lost", values.value(2));
    type("inf_WinBall", values.value(3));
    type("inf_Lostball", values.value(4));
    click("BitBtn2");
}

void Window::buildLeague(const QStringList& names) const {
    createLeague(QStringLiteral("Лига"), static_cast<int>(names.size()));
    for (const QString& name : names) addTeam(name);
}

void Window::addResult(int home, int away, const QString& tur, const QString& goalsHome,
                       const QString& goalsAway) const {
    // home and away are positions in the selectors, counted from 0.
    combo("box_dom")->setCurrentIndex(home);
    combo("box_gos")->setCurrentIndex(away);
    type("tur_match", tur);
    type("ball_dom", goalsHome);
    type("ball_gos", goalsAway);
    click("BitBtn3");
}

void Window::trigger(const char* action) const {
    get<QAction>(action)->trigger();
}

QString Window::answerDrop(Drop drop, bool goOn) {
    const tabloved::League& league = form.league();
    // Reads the form's present state, so it has to run just before the command it scripts.
    const bool unsaved = drop == Drop::Table ? form.HasUnsavedWork() : form.CalendarUnsaved();
    if (unsaved) {
        platform.choices.enqueue(goOn ? Platform::Answer::No : Platform::Answer::Cancel);
        // Dropping the table also concerns the calendar: when only the calendar has changes, the
        // question names the calendar.
        const bool namesTable = drop == Drop::Table && form.TableUnsaved();
        const QString file = namesTable ? league.TableFile : league.CalendarFile;
        // A saved file is named without its folder; otherwise the league's name stands in, with a
        // suffix for the calendar.
        const QString name = !file.isEmpty() ? QFileInfo(file).fileName()
                             : namesTable    ? league.LigaName
                                          : league.LigaName + QStringLiteral(" — календарь");
        return QStringLiteral("Сохранить изменения в «%1»?").arg(name);
    }
    // Nothing is queued on these two returns, as no question will take an answer.
    if (drop == Drop::CalendarChanges) return {};
    if (drop == Drop::Table && !LeagueExists(league)) return {};
    platform.answers.enqueue(goOn);
    return drop == Drop::Table ? texts::kDropTable : texts::kDropCalendar;
}

void Window::newCalendar() {
    answerDrop(Drop::Calendar, true);
    click("BitBtn5");
}

void Window::addFixture(int home, int away, const QString& tur) const {
    combo("kal_dom")->setCurrentIndex(home);
    combo("kal_gos")->setCurrentIndex(away);
    type("tur_kal", tur);
    click("BitBtn4");
}

void Window::saveTable(const QString& path) {
    platform.fileNames.enqueue(path);
    // Saved over an earlier file of the same name, the replacement is confirmed.
    const QString written =
        path.endsWith(QStringLiteral(".ftb"), Qt::CaseInsensitive) ? path : path + ".ftb";
    // The check uses the name with its extension: for "season" it looks for "season.ftb". A table
    // that already has a file gets no queued answer.
    if (form.league().TableFile.isEmpty() && QFileInfo(written).isFile())
        platform.answers.enqueue(true);
    trigger("N10");
}

int Window::rowOf(const QString& team) const {
    // Row 0 is passed over, and of two equal names the upper row is returned.
    for (int r = 1; r < grid()->rowCount(); ++r)
        if (cell(r, 1) == team) return r;
    return -1;
}
