// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <memory>

class QSettings;

namespace tabloved {

// A table opened or saved lately, with the calendar it was last used with
// (empty when none).
struct RecentFile {
    QString table;
    QString calendar;

    bool operator==(const RecentFile&) const = default;
};

constexpr int kMaxRecentFiles = 8;

// The list after `used`: its table moves to the front, once, with that
// calendar; at most kMaxRecentFiles are kept. Tables are the same when their
// absolute paths are.
QList<RecentFile> WithRecentFile(QList<RecentFile> list, const RecentFile& used);
// The list without the table.
QList<RecentFile> WithoutRecentFile(QList<RecentFile> list, const QString& table);
// The calendar the table was last used with, or an empty text.
QString CalendarUsedWith(const QList<RecentFile>& list, const QString& table);
// WithRecentFile for the table with the calendar it was last used with, or
// else the one `previous` was (empty: none).
QList<RecentFile> WithRecentTable(QList<RecentFile> list, const QString& table,
                                  const QString& previous = {});

// The text of the list's entry `number` (from 1) in the menu: its number as
// the key, the table's file name and folder, the calendar's file name;
// marked when the table is missing.
QString RecentFileCaption(int number, const RecentFile& file, bool missing);

// The list as the settings keep it ("recentFiles"); entries without a table
// and those past the limit are left out.
QList<RecentFile> ReadRecentFiles(QSettings& settings);
void WriteRecentFiles(QSettings& settings, const QList<RecentFile>& list);

// The program's settings where the system keeps a program's settings: the
// registry's HKEY_CURRENT_USER\Software\tabloved\tabloved on Windows,
// ~/.config/tabloved/tabloved.conf on Linux.
std::unique_ptr<QSettings> ProgramSettings();

// The folder the league's site was last published into from the table
// ("siteFolders"), empty when none; and the same remembered, for at most
// kMaxSiteFolders tables, the latest first.
constexpr int kMaxSiteFolders = 32;
QString SiteFolderOf(QSettings& settings, const QString& table);
void RememberSiteFolder(QSettings& settings, const QString& table, const QString& folder);

// The further leagues (each a table with its calendar, empty when none)
// published into the table's site with it, in the site's order
// ("siteLeagues"), none when nothing is kept; and the same remembered for at
// most kMaxSiteFolders tables, the latest first (an empty list forgets).
QList<RecentFile> SiteLeaguesOf(QSettings& settings, const QString& table);
void RememberSiteLeagues(QSettings& settings, const QString& table,
                         const QList<RecentFile>& leagues);

}  // namespace tabloved
