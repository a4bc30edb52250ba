// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>
#include <vector>

#include "league/League.h"
#include "ui/PeopleStep.h"

namespace Ui {
class SquadsDialog;
}

// The teams' squads: a team chosen in «Команда», its players (number, name)
// listed; a player chosen in the list shows in the fields below, which
// «Добавить» adds as a new player, «Изменить» gives to the chosen one and
// «Удалить» removes him. Why a change cannot be made is said under the fields.
class SquadsDialog : public QDialog {
    Q_OBJECT

public:
    SquadsDialog(const tabloved::League& league, QWidget* parent = nullptr);
    ~SquadsDialog() override;

    // Every change made, in order (none when nothing changed).
    const std::vector<PeopleStep>& steps() const { return steps_; }

private:
    int ChosenTeam() const;
    // The id of the player chosen in the list, 0 when none.
    uint16_t ChosenPlayer() const;
    tabloved::Player Typed() const;
    void AddTyped();
    void ChangeChosen();
    void RemoveChosen();
    // Fills the list with the chosen team's squad and chooses the player.
    void ShowSquad(uint16_t chosen = 0);
    void ShowChosen();
    void Record(const QString& undoText);

    std::unique_ptr<Ui::SquadsDialog> ui;
    tabloved::League league_;  // a copy: only its players change
    std::vector<PeopleStep> steps_;
};
