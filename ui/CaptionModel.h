// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractListModel>
#include <optional>
#include <vector>

#include "league/Editing.h"
#include "league/League.h"

// The rows of a list of results or fixtures: a prompt, then a caption per
// match. A row filled from the league keeps a copy of its match and of the
// team names, and its caption is made only when a view asks for it: an opened
// league's 736 results and 736 fixtures are listed without a text made for
// each (the open target of bench/run.sh), and read as they would have when
// filled. A row given a text (an entered result's goals as typed, or a row
// added through a view) shows that text.
class CaptionModel : public QAbstractListModel {
    Q_OBJECT

public:
    using Caption = QString (*)(const tabloved::CaptionNames&, const tabloved::TMatch&);
    CaptionModel(const QString& prompt, Caption caption, QObject* parent);

    // The prompt, then a row for each match of `matches` in use, in order, named
    // as the league names its teams now. When every row would read as it
    // does, the views are told nothing: a list shown again keeps its choice.
    void show(const tabloved::League& league, const tabloved::MatchSlots& matches);
    // The prompt alone.
    void showPrompt();

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // As a view edits its rows (QComboBox::addItem, setItemText, removeItem,
    // clear): a row set so holds its text.
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    bool insertRows(int row, int count, const QModelIndex& parent = {}) override;
    bool removeRows(int row, int count, const QModelIndex& parent = {}) override;

private:
    struct Row {
        tabloved::TMatch match;
        std::optional<QString> text;  // none: the caption of `match`
    };
    void Replace(tabloved::CaptionNames names, std::vector<Row> rows);
    QString TextOf(const Row& row, const tabloved::CaptionNames& names) const;
    // Whether `now` reads as `before` did, the captions made only where the
    // matches or their teams' names differ.
    // `sameNames`: `names` are names_.
    bool ReadsTheSame(const Row& before, const Row& now, const tabloved::CaptionNames& names,
                      bool sameNames) const;

    QString prompt_;
    Caption caption_;
    tabloved::CaptionNames names_;
    std::vector<Row> rows_;
};
