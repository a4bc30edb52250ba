// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>

// A list of texts with rows numbered from 0, chosen one at a time, over the
// model it is given: the calendar's fixtures (a CaptionModel). The calls of
// an item list, with no item made per row.
class CaptionList : public QListView {
    Q_OBJECT

public:
    explicit CaptionList(QWidget* parent = nullptr);

    int count() const;
    QString text(int row) const;
    QModelIndex rowIndex(int row) const;
    void setText(int row, const QString& text);
    void addText(const QString& text);
    void removeRow(int row);
    // The current row, -1 when there is none; setting it selects that row alone.
    int currentRow() const;
    void setCurrentRow(int row);
};
