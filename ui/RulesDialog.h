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
// open with what the user set.
class RulesDialog : public QDialog {
    Q_OBJECT

public:
    RulesDialog(const tabloved::Regulations& rules, Platform& platform, QWidget* parent = nullptr);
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

    std::unique_ptr<Ui::RulesDialog> ui;
    Platform& platform_;
    tabloved::Regulations start_;
};
