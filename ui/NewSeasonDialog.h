// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "league/NewSeason.h"

class Platform;
class QListWidget;

namespace Ui {
class NewSeasonDialog;
}

// The next season made from the open league: its name (the year moved on),
// the teams that stay (all checked; the relegated are unchecked), and the
// teams that come in, typed or checked among those of another table file
// (the lower division, top places first). A plan that makes no league is
// said when «Создать» is pressed, and the dialog stays open.
class NewSeasonDialog : public QDialog {
    Q_OBJECT

public:
    NewSeasonDialog(const tabloved::League& league, Platform& platform, QWidget* parent = nullptr);
    ~NewSeasonDialog() override;

    // The plan as the dialog holds it; once accepted, it has passed CheckNewSeason.
    tabloved::NewSeasonPlan plan() const;

    void accept() override;

private:
    // A typed team goes into the list of teams coming in, checked.
    void AddTypedTeam();
    // The teams of another table file, top places first, unchecked.
    void AddTeamsFromTable();
    void AddComingTeam(const tabloved::SeasonTeam& team, bool checked);
    void UpdateCount();

    std::unique_ptr<Ui::NewSeasonDialog> ui;
    Platform& platform_;
    const tabloved::League& league_;
};
