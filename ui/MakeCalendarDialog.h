// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <cstdint>
#include <memory>

#include "league/League.h"
#include "league/RoundRobin.h"

namespace Ui {
class MakeCalendarDialog;
}

// The choices for a round-robin calendar of the league's teams: circles,
// first round, first date, days between rounds, days on which no round is
// set, clubs sharing a ground, whether played pairs are left out and whether
// the teams are drawn at random. A line under the
// fields tells how many rounds and fixtures the choice makes.
class MakeCalendarDialog : public QDialog {
    Q_OBJECT

public:
    // `seed` is the draw used when "Случайная жеребьёвка" is on, so the line
    // under the fields tells exactly what the calendar will hold.
    MakeCalendarDialog(const tabloved::League& league, uint32_t seed, QWidget* parent = nullptr);
    ~MakeCalendarDialog() override;

    // The calendar the choice makes, or why it cannot be made (a line of the
    // days without a round that reads as no day comes first).
    tabloved::CalendarPlan plan() const;

private:
    // The choices but the days without a round, which plan() reads.
    tabloved::CalendarOptions options() const;
    void UpdateSummary();
    void AddGroundPair();
    void UpdateGroundButtons();

    std::unique_ptr<Ui::MakeCalendarDialog> ui;
    const tabloved::League& league_;
    uint32_t seed_;
};
