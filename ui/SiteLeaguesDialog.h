// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QList>
#include <memory>

#include "files/RecentFiles.h"

class Platform;

namespace Ui {
class SiteLeaguesDialog;
}

// The further leagues published into the league's site with it: table files
// (other divisions, seasons before), each with its calendar, added, given a
// calendar, removed and put in the site's order. A table is taken only when
// it reads as a complete league, and not twice, nor the league's own.
class SiteLeaguesDialog : public QDialog {
    Q_OBJECT

public:
    SiteLeaguesDialog(const QString& ownTable, const QList<tabloved::RecentFile>& leagues,
                      Platform& platform, QWidget* parent = nullptr);
    ~SiteLeaguesDialog() override;

    // The leagues as listed, in order.
    QList<tabloved::RecentFile> leagues() const;

private:
    void AddTable();
    void ChooseCalendar();
    void RemoveLeague();
    void MoveLeague(int by);
    // The league's row: its name and files; empty when its files do not
    // read (the message said so).
    bool AddRow(const tabloved::RecentFile& league, int row, bool quiet);
    void UpdateButtons();

    std::unique_ptr<Ui::SiteLeaguesDialog> ui;
    Platform& platform_;
    QString ownTable_;
};
