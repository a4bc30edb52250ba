// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionModel.h"

#include <algorithm>
#include <utility>

using namespace tabloved;

CaptionModel::CaptionModel(const QString& prompt, Caption caption, QObject* parent)
    : QAbstractListModel(parent), prompt_(prompt), caption_(caption) {}

void CaptionModel::show(const League& league, const MatchSlots& matches) {
    std::vector<Row> rows{Row{TMatch{}, prompt_}};
    for (const TMatch& match : matches)
        if (InUse(match)) rows.push_back(Row{match, std::nullopt});
    Show(NamesForCaptions(league), std::move(rows));
}

void CaptionModel::showPrompt() {
    Show(names_, {Row{TMatch{}, prompt_}});
}

void CaptionModel::Show(CaptionNames names, std::vector<Row> rows) {
    const bool sameNames = names == names_;
    const bool same = rows.size() == rows_.size() &&
                      std::equal(rows.cbegin(), rows.cend(), rows_.cbegin(),
                                 [&](const Row& now, const Row& before) {
                                     return ReadsTheSame(before, now, names, sameNames);
                                 });
    if (!same) beginResetModel();
    names_ = std::move(names);
    rows_ = std::move(rows);
    if (!same) endResetModel();
}

QString CaptionModel::TextOf(const Row& row, const CaptionNames& names) const {
    return row.text ? *row.text : caption_(names, row.match);
}

bool CaptionModel::ReadsTheSame(const Row& before, const Row& now, const CaptionNames& names,
                                bool sameNames) const {
    if (!before.text && !now.text && before.match == now.match) {
        const auto sameName = [&](int k) {
            const auto at = static_cast<size_t>(k);
            return sameNames || k < 1 || k > MaxTeams || names_[at] == names[at];
        };
        if (sameName(now.match.dom) && sameName(now.match.gos)) return true;
    }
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
    if (parent.isValid() || count < 1 || row < 0 || row > rowCount()) return false;
    beginInsertRows(QModelIndex(), row, row + count - 1);
    rows_.insert(rows_.begin() + row, static_cast<size_t>(count), Row{TMatch{}, QString()});
    endInsertRows();
    return true;
}

bool CaptionModel::removeRows(int row, int count, const QModelIndex& parent) {
    if (parent.isValid() || count < 1 || row < 0 || row + count > rowCount()) return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    rows_.erase(rows_.begin() + row, rows_.begin() + row + count);
    endRemoveRows();
    return true;
}
