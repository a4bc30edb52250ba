// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CaptionList.h"

#include <QStringListModel>

CaptionList::CaptionList(QWidget* parent) : QListView(parent), texts_(new QStringListModel(this)) {
    setModel(texts_);
    // The texts are shown, never edited in place.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int CaptionList::count() const {
    return texts_->rowCount();
}

QString CaptionList::text(int row) const {
    return texts_->data(rowIndex(row), Qt::DisplayRole).toString();
}

QModelIndex CaptionList::rowIndex(int row) const {
    return texts_->index(row);
}

void CaptionList::setTexts(const QStringList& texts) {
    if (texts_->stringList() != texts) texts_->setStringList(texts);
}

void CaptionList::setText(int row, const QString& text) {
    texts_->setData(rowIndex(row), text, Qt::DisplayRole);
}

void CaptionList::addText(const QString& text) {
    const int row = count();
    texts_->insertRows(row, 1);
    setText(row, text);
}

void CaptionList::removeRow(int row) {
    texts_->removeRows(row, 1);
}

int CaptionList::currentRow() const {
    return currentIndex().row();
}

void CaptionList::setCurrentRow(int row) {
    selectionModel()->setCurrentIndex(rowIndex(row), QItemSelectionModel::ClearAndSelect);
}
