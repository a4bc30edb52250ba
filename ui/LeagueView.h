// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

#include "league/League.h"
#include "league/Standings.h"

class CaptionList;
class CaptionModel;
class GridCellDelegate;
class QComboBox;
class QLineEdit;
class QTableWidget;

// What the main window shows of the league: the standings grid under the
// league's name, the five team selectors, the result selector with the teams
// of the result chosen in it, and the calendar list. It fills their rows from
// the league it is given and puts them on their prompts; it keeps no league
// and changes none. The window's handlers read which entry the user chose
// from the widgets themselves; whatever changes a row goes through here.
class LeagueView {
public:
    // The widgets of the main window's form it shows the league in, by their
    // names in the form.
    struct Widgets {
        QTableWidget* tab;
        QLineEdit* Tab_liga;
        // The team selectors, in the order they are filled.
        QComboBox* box_dom;
        QComboBox* box_gos;
        QComboBox* kal_dom;
        QComboBox* kal_gos;
        QComboBox* Ed_team;
        QComboBox* box_match;
        CaptionList* ListBox1;
        // The chosen result's teams and mark, beside box_match.
        QLineEdit* Edit1;
        QLineEdit* Edit2;
        QComboBox* Ed_tech;
    };
    // Sets the widgets up: the grid's columns and delegate, the lists' models.
    explicit LeagueView(const Widgets& widgets);

    // --- The grid ----------------------------------------------------------------
    // The title row and a row per team, the fixed column in the button face.
    void SetupGrid(int teamCount);
    // A team's cells in the grid's row; only the cells whose text changes are touched.
    void ShowTeamRow(int row, const tabloved::TTeam& team);
    // The zones' stripes in the place column, with each zone's name in its tooltip.
    void ShowZones(const tabloved::League& league);
    // The grid's rows as text, header first.
    std::vector<tabloved::GridRow> GridRows() const;

    // --- The whole league ------------------------------------------------------
    // The league's teams in the grid and the selectors, its results in their
    // list; rows that would read the same are left alone, the rows of teams
    // not entered yet emptied. Returns the number of teams entered.
    int ShowGridAndLists(const tabloved::League& league);
    // The grid's texts of the league's `teamCount` rows, the lists and the
    // fields emptied.
    void ClearGridAndLists(int teamCount);
    // Each list and selector down to its prompt entry.
    void EmptyLists();
    // The chosen result's fields emptied and nothing chosen in the lists and selectors.
    void EmptyFieldsAndChoices();
    // Each list and selector shows its prompt entry (its first row).
    void SelectListPrompts();

    // --- Teams -----------------------------------------------------------------------
    // Team `n`, just entered: its row, the league's name, its selector entries.
    void ShowNewTeam(const tabloved::League& league, int n);
    // Team `k` corrected: its new name in the selectors (`typedName`, as typed,
    // in Ed_team, which is chosen), the result list captioned again with the
    // choice kept, the chosen result's teams following the rename.
    void ShowCorrectedTeam(const tabloved::League& league, int k, const QString& typedName);

    // --- Results -------------------------------------------------------------------
    // A result entered, captioned as given.
    void AddResultCaption(const QString& caption);
    // Result `k` chosen for correction: its teams and its mark.
    void ShowChosenResult(const tabloved::League& league, int k);
    // Result `k` corrected: its mark, its caption, chosen.
    void ShowCorrectedResult(const tabloved::League& league, int k);
    // Result `k` removed, the later ones moving up, the prompt chosen. True
    // when it was the chosen result, whose teams and mark are then emptied.
    bool RemoveResult(int k);

    // --- The calendar --------------------------------------------------------------
    // The calendar list holding the league's fixtures, the prompt chosen.
    void ShowCalendarList(const tabloved::League& league);
    // The calendar list down to its prompt.
    void EmptyCalendarList();
    // Whether the calendar list shows fixtures (more than its prompt row).
    bool CalendarListed() const;
    // The calendar slot of the fixture chosen in the list, 0 when none.
    int SelectedFixture(const tabloved::League& league) const;
    void AddFixtureCaption(const QString& caption);
    // Fixture `k` captioned anew and chosen.
    void SetFixtureCaption(int k, const QString& caption);
    // Fixture `k` removed, the later ones moving up, the next one chosen.
    void RemoveFixture(int k);

private:
    std::array<QComboBox*, 5> TeamSelectors() const;
    void EmptyTeamLists();
    void EmptyResultList();
    // The selectors showing these entries after their prompt, the result list
    // the league's results. Lists that would read the same are left alone: an
    // undo changes one or two entries of hundreds, a league opened again none
    // (the open and undo targets of bench/run.sh).
    void ShowTeamLists(const QStringList& names);
    void ShowResultList(const tabloved::League& league);

    Widgets ui_;
    GridCellDelegate* gridCells_;
    // The rows of the result list and of the calendar list (their views own them).
    CaptionModel* resultCaptions_;
    CaptionModel* calendarCaptions_;
    // The result whose teams Edit1 and Edit2 show (0: none), so that they follow a rename.
    int shownMatch_ = 0;
};
