// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>

#include "league/Regulations.h"

class Platform;

namespace Ui {
class RulesDialog;
}

// The league's regulations: the points of a win, a draw and a loss, and the
// ordered criteria that separate teams level on points, from a ready set or
// put together with «Выше», «Ниже», «Добавить» and «Убрать». Points that
// cannot stand are said when «Применить» is pressed, and the dialog stays
// open with what the user set. Below, the zones of the table: places from,
// to, a kind and a name, with «Добавить», «Изменить» and «Удалить»; a zone
// that leaves the table or shares a place with another is refused with a
// message and the list stays as it was. Last, the discipline: a ban after
// every N yellow cards (0: none), the matches for a red card and for a
// second yellow, and the round after which yellow cards are counted afresh
// (empty: never; anything but a round is said when «Применить» is pressed).
class RulesDialog : public QDialog {
    Q_OBJECT

public:
    // `teamCount` bounds the zones' places.
    RulesDialog(const tabloved::Regulations& rules, int teamCount, Platform& platform,
                QWidget* parent = nullptr);
    ~RulesDialog() override;

    // The regulations as the dialog holds them; once accepted, their points
    // have passed CheckPoints.
    tabloved::Regulations rules() const;

    void accept() override;

private:
    std::vector<tabloved::RankCriterion> criteria() const;
    void ShowCriteria(const std::vector<tabloved::RankCriterion>& criteria);
    void ChoosePreset(int index);
    void MoveCurrent(int by);
    void AddCriterion();
    void RemoveCurrent();
    void UpdateChoices();
    tabloved::Zone TypedZone() const;
    // Shows `zones` in place of the list when they are sound; otherwise says
    // why and keeps the list. True when shown.
    bool TryZones(std::vector<tabloved::Zone> zones, int current);
    void ShowZone(int row);
    // The round typed for the yellow cards' reset: 0 when empty, -1 when
    // not a round.
    int CardsReset() const;

    std::unique_ptr<Ui::RulesDialog> ui;
    Platform& platform_;
    tabloved::Regulations start_;
    int teamCount_;
    std::vector<tabloved::Zone> zones_;
};
