// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QStringList>
#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "league/League.h"

class Platform;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class MatchSheetDialog;
}

// The match sheet of one result: for each side its goals and cards, added,
// changed and removed one by one or typed as a quick line, each with a player
// of that side's squad (a name not in it asks to add the player, a name like
// one of it offers that player first). Goals that do not add up to the score
// are said under the lists, and the sheet is kept all the same.
class MatchSheetDialog : public QDialog {
    Q_OBJECT

public:
    MatchSheetDialog(const tabloved::League& league, int slot, Platform& platform,
                     QWidget* parent = nullptr);
    ~MatchSheetDialog() override;

    // The league's people as the sheet leaves them: the players added and the
    // result's events; once accepted, they have passed CheckResultEvents.
    const tabloved::Players& people() const { return league_.People; }

    void accept() override;

protected:
    // Enter fills the list from a quick line, or adds the event its fields
    // describe.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Side {
        int team = 0;
        std::vector<tabloved::MatchEvent> events;
        std::vector<tabloved::MatchEvent> entered;  // as the dialog opened
        QListWidget* list = nullptr;
        QComboBox* kind = nullptr;
        QLineEdit* minute = nullptr;
        QComboBox* player = nullptr;
        QPushButton* change = nullptr;
        QPushButton* remove = nullptr;
        QLineEdit* line = nullptr;
    };

    void SetUpSide(Side& side, int team, QListWidget* list, QComboBox* kind, QLineEdit* minute,
                   QComboBox* player, QPushButton* add, QPushButton* change, QPushButton* remove,
                   QLineEdit* line, QPushButton* fill);
    void FillPlayers(Side& side);
    void ShowSide(Side& side);
    void ShowCurrent(Side& side);
    void ShowGoalsNote();
    // The event the fields describe, its player found or added; none when
    // the user stopped or a field is wrong (said).
    std::optional<tabloved::MatchEvent> FieldsEvent(Side& side);
    void AddEvent(Side& side);
    void ChangeEvent(Side& side);
    void RemoveEvent(Side& side);
    // The quick line's events replace the list; false when it cannot be read
    // or the user stopped at a name.
    bool FillFromLine(Side& side);
    QString LineOfList(const Side& side) const;
    // The player of the side a written name is: the one of that name, a
    // likely one the user takes, or a new one he agrees to add.
    std::optional<uint16_t> FindPlayer(Side& side, const QString& name);
    // The side's player of that name, or a likely one the user takes; 0 when none.
    uint16_t KnownPlayer(Side& side, const QString& written);
    // New players of the side, added with one question; none when declined.
    std::vector<uint16_t> AddPlayers(Side& side, const QStringList& names);
    std::vector<tabloved::MatchEvent> AllEvents() const;

    std::unique_ptr<Ui::MatchSheetDialog> ui;
    Platform& platform_;
    tabloved::League league_;  // a copy: only its people change
    int slot_ = 0;
    std::array<Side, 2> sides_;
};
