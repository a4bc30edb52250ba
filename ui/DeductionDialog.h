// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <memory>
#include <vector>

#include "league/League.h"

namespace Ui {
class DeductionDialog;
}

// The points the league has taken off its teams: a team, a number of points,
// a date and a reason added with «Добавить», the list with «Удалить». Why a
// deduction cannot be added is said under the fields.
class DeductionDialog : public QDialog {
    Q_OBJECT

public:
    DeductionDialog(const tabloved::League& league, QWidget* parent = nullptr);
    ~DeductionDialog() override;

    // The deductions as the dialog holds them, in the order they were added.
    const std::vector<tabloved::Deduction>& deductions() const { return league_.Deductions; }

private:
    void AddDeduction();
    void RemoveCurrent();
    void ShowList();

    std::unique_ptr<Ui::DeductionDialog> ui;
    tabloved::League league_;  // a copy: only its deductions change
};
