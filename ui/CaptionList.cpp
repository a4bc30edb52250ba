// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionList.h"

// Translates row numbers into model indexes and passes every read and change on to the model,
// keeping no texts itself. Reading the count or an index works without a model, but changing texts
// or rows needs one set first.
CaptionList::CaptionList(QWidget* parent) : QListView(parent) {
    // The texts are shown, never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int CaptionList::count() const {
    return model() ? model()->rowCount() : 0;
}

QString CaptionList::text(int row) const {
    return rowIndex(row).data(Qt::DisplayRole).toString();
}

QModelIndex CaptionList::rowIndex(int row) const {
    return model() ? model()->index(row, 0) : QModelIndex();
}

void CaptionList::setText(int row, const QString& text) {
    model()->setData(rowIndex(row), text, Qt::DisplayRole);
}

void CaptionList::addText(const QString& text) {
    // Counted before the insertion, so it is the new last row.
    const int row = count();
    model()->insertRows(row, 1);
    setText(row, text);
}

void CaptionList::removeRow(int row) {
    model()->removeRows(row, 1);
}

int CaptionList::currentRow() const {
    // An invalid index has row -1.
    return currentIndex().row();
}

void CaptionList::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(rowIndex(row), QItemSelectionModel::ClearAndSelect);
}
