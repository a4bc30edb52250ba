// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "league/Editing.h"
#include "league/League.h"

namespace Ui {
class EditFixtureDialog;
class MoveRoundDialog;
}  // namespace Ui

// A fixture's date, round, home and away team, as «Изменить матч календаря…»
// shows them. The teams are picked from the league's in slot order, the
// prompt entry first, as in the fixture entry.
class EditFixtureDialog : public QDialog {
    Q_OBJECT

public:
    EditFixtureDialog(const tabloved::League& league, const tabloved::TMatch& fixture,
                      QWidget* parent = nullptr);
    ~EditFixtureDialog() override;

    // What was chosen; the date keeps the fixture's time of day.
    tabloved::FixtureInput input() const;

private:
    std::unique_ptr<Ui::EditFixtureDialog> ui;
    double timeOfDay_ = 0;
};

// A round of the calendar and its new date, and whether every later round
// moves with it («и все следующие туры», off at first).
class MoveRoundDialog : public QDialog {
    Q_OBJECT

public:
    // `round` is chosen first when the calendar has it.
    MoveRoundDialog(const tabloved::League& league, int round, QWidget* parent = nullptr);
    ~MoveRoundDialog() override;

    int round() const;
    double newDate() const;
    bool shiftLater() const;

private:
    void ShowRoundDay();

    std::unique_ptr<Ui::MoveRoundDialog> ui;
    const tabloved::League& league_;
};
