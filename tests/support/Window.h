// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QDateTimeEdit>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QTest>

#include "support/ScriptedPlatform.h"
#include "ui/CaptionList.h"
#include "ui/FT1.h"

// The real main window on the scripted desktop, with the steps a user takes.
class Window {
public:
    Window();

    ScriptedPlatform platform;
    TForm1 form{platform};

    template <typename T = QWidget>
    T* get(const char* name) const {
        T* widget = form.findChild<T*>(QString::fromLatin1(name));
        if (!widget) qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(const char* name) const { return get<QLineEdit>(name); }
    QComboBox* combo(const char* name) const { return get<QComboBox>(name); }
    QGroupBox* group(const char* name) const { return get<QGroupBox>(name); }
    QTableWidget* grid() const { return get<QTableWidget>("tab"); }
    CaptionList* calendarList() const { return get<CaptionList>("ListBox1"); }

    void type(const char* name, const QString& text) const { edit(name)->setText(text); }
    void click(const char* button) const;
    // Chooses an entry as the user does (runs the selector's handler).
    void choose(const char* name, int index) const;
    void clickFixture(int row) const;

    QString cell(int row, int column) const;
    QStringList row(int row) const;
    // Every cell of the grid, row after row.
    QStringList cells() const;
    QStringList items(const char* combo) const;
    QStringList calendarItems() const;

    // Creates a league and enters the named teams with the given base
    // statistics ("win,dr,lost,scored,conceded"; all 0 when empty).
    void createLeague(const QString& name, int teams) const;
    void addTeam(const QString& name, const QString& stats = {}) const;
    void buildLeague(const QStringList& names) const;
    void addResult(int home, int away, const QString& tur, const QString& goalsHome,
                   const QString& goalsAway) const;
    // Runs a menu command (N10, N7, ...).
    void trigger(const char* action) const;
    // What a command asks before it drops the league (Table), the calendar
    // (Calendar) or, asking only about unsaved changes, the calendar
    // (CalendarChanges).
    enum class Drop { Table, Calendar, CalendarChanges };
    // Scripts the answer to that question: with unsaved work «Сохранить
    // изменения …?» answered Нет (goOn) or Отмена, else the question the
    // command asks as ever answered Да or Нет. Returns the question's text,
    // empty when none is asked.
    QString answerDrop(Drop drop, bool goOn);
    // Starts a new calendar, going on past its question.
    void newCalendar();
    void addFixture(int home, int away, const QString& tur) const;
    // Saves the table through "Сохранит таблицу", the dialog answered with
    // path; replacing an existing file is confirmed.
    void saveTable(const QString& path);
    // The grid row that shows the named team, or -1.
    int rowOf(const QString& team) const;
};
