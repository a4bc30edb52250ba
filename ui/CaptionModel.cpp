// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionModel.h"

#include <utility>

using namespace tabloved;

// Keeps rows that either hold a fixed text or are captioned on demand from their match and names_,
// which all rows share. Filling goes through show() or showPrompt(), which reset the views through
// Replace() only if something would read differently. Edits arriving through setData, insertRows
// and removeRows notify the views of just the rows concerned.
CaptionModel::CaptionModel(const QString& prompt, Caption caption, QObject* parent)
    : QAbstractListModel(parent), prompt_(prompt), caption_(caption) {}

void CaptionModel::show(const League& league, const MatchSlots& matches) {
    CaptionNames names = NamesForCaptions(league);
    // Compared where they are first: a list shown again unchanged makes no
    // rows. A row that reads the same takes the new match, so that it goes on
    // reading the same with the new names.
    const bool sameNames = names == names_;
    bool same = !rows_.empty() && TextOf(rows_[0], names_) == prompt_;
    // Row 0 is the prompt, so matches are compared from row 1.
    size_t at = 1;
    for (auto match = matches.begin(); same && match != matches.end(); ++match) {
        if (!InUse(*match)) continue;
        const Row now{*match, std::nullopt};
        same = at < rows_.size() && ReadsTheSame(rows_[at], now, names, sameNames);
        // Updating rows before the comparison ends is harmless: if a later row differs, Replace()
        // discards them all.
        if (same && !rows_[at].text) rows_[at].match = *match;
        ++at;
    }
    // Catches a list that got shorter: with the prompt and 4 matches held and 3 now in use, at
    // ends at 4 while rows_ has 5.
    if (same && at == rows_.size()) {
        names_ = std::move(names);
        return;
    }
    std::vector<Row> rows{Row{TMatch{}, prompt_}};
    for (const TMatch& match : matches)
        if (InUse(match)) rows.push_back(Row{match, std::nullopt});
    Replace(std::move(names), std::move(rows));
}

void CaptionModel::showPrompt() {
    if (rows_.size() == 1 && TextOf(rows_[0], names_) == prompt_) return;
    Replace(names_, {Row{TMatch{}, prompt_}});
}

void CaptionModel::Replace(CaptionNames names, std::vector<Row> rows) {
    // Names and rows change together inside the reset, so no view reads new matches with old
    // names.
    beginResetModel();
    names_ = std::move(names);
    rows_ = std::move(rows);
    endResetModel();
}

QString CaptionModel::TextOf(const Row& row, const CaptionNames& names) const {
    // An empty text still counts as a text; only a row with none gets a caption.
    return row.text ? *row.text : caption_(names, row.match);
}

bool CaptionModel::ReadsTheSame(const Row& before, const Row& now, const CaptionNames& names,
                                bool sameNames) const {
    if (!before.text && !now.text && before.match == now.match) {
        const auto sameName = [&](int k) {
            const auto at = static_cast<size_t>(k);
            // A number outside 1..MaxTeams is never used as an index into the names and counts as
            // unchanged.
            return sameNames || k < 1 || k > MaxTeams || names_[at] == names[at];
        };
        if (sameName(now.match.dom) && sameName(now.match.gos)) return true;
    }
    // Reached also by equal matches whose team was renamed, and by rows with a typed text, which
    // may still equal the new caption.
    return TextOf(before, names_) == TextOf(now, names);
}

int CaptionModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant CaptionModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return TextOf(rows_[static_cast<size_t>(index.row())], names_);
}

Qt::ItemFlags CaptionModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // Not marked editable, so views offer no editing in place, yet setData still works when called
    // from code.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}

bool CaptionModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid) ||
        (role != Qt::DisplayRole && role != Qt::EditRole))
        return false;
    rows_[static_cast<size_t>(index.row())].text = value.toString();
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    return true;
}

bool CaptionModel::insertRows(int row, int count, const QModelIndex& parent) {
    // A row equal to rowCount() is allowed and appends.
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount()) return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    // The empty text makes a new row read blank until setData fills it, rather than as the caption
    // of an empty match.
    rows_.insert(rows_.begin() + row, static_cast<size_t>(count), Row{TMatch{}, QString()});
    endInsertRows();
    return true;
}

bool CaptionModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount()) return false;
    // The last row is inclusive: removing 2 rows from row 3 announces 3 to 4.
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}
