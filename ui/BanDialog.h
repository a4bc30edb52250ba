// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "league/League.h"
#include "ui/PeopleStep.h"

namespace Ui {
class BanDialog;
}

// The bans set by hand, as «Снять очки…» takes points: a player (his team,
// then him), a number of matches, a date and a reason added with
// «Добавить», the list with «Удалить». Why a ban cannot be added is said
// under the fields.
class BanDialog : public QDialog {
    Q_OBJECT

public:
    BanDialog(const tabloved::League& league, QWidget* parent = nullptr);
    ~BanDialog() override;

    // Every change made, in order (none when nothing changed).
    const std::vector<PeopleStep>& steps() const { return steps_; }

private:
    void ShowTeamsPlayers();
    void AddBan();
    void RemoveCurrent();
    void ShowList();

    std::unique_ptr<Ui::BanDialog> ui;
    tabloved::League league_;  // a copy: only its bans change
    std::vector<PeopleStep> steps_;
};
