// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QListView>
#include <QStringList>

class QStringListModel;

// A list of plain texts with rows numbered from 0, chosen one at a time: the
// calendar's fixtures. A view over a list of texts rather than an item widget:
// a league's 736 fixtures are shown, or let go, in one step, not made and freed
// an item at a time (the open target of bench/run.sh).
class CaptionList : public QListView {
    Q_OBJECT

public:
    explicit CaptionList(QWidget* parent = nullptr);

    int count() const;
    QString text(int row) const;
    QModelIndex rowIndex(int row) const;
    // Every text at once: when they are the texts shown, the list is left alone.
    void setTexts(const QStringList& texts);
    void setText(int row, const QString& text);
    void addText(const QString& text);
    void removeRow(int row);
    // The current row, -1 when there is none; setting it selects that row alone.
    int currentRow() const;
    void setCurrentRow(int row);

private:
    QStringListModel* texts_;
};
