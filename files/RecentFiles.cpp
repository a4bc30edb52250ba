// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RecentFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace tabloved {

namespace {

// Keeps three lists in QSettings: recently used tables with their calendars, the site folder of
// each table, and the leagues chosen for each table. Every update drops the table's old entry,
// puts the new one in front and cuts the list at its limit, so the entries updated longest ago go
// first. The functions for recent files change plain lists, leaving the caller to read and write
// them, while the site functions do their own reading and writing. Paths are made absolute and
// cleaned before they are compared, and an empty path stays empty, so a missing calendar is still
// seen as missing.
QString Absolute(const QString& path) {
    return path.isEmpty() ? path : QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

const QString kGroup = QStringLiteral("recentFiles");
const QString kTable = QStringLiteral("table");
const QString kCalendar = QStringLiteral("calendar");

}  // namespace

// Moves an entry to the front rather than repeating it: with A, B, C listed, using B gives B, A,
// C. The calendar passed in replaces the one kept, even when it is empty; WithRecentTable is the
// way in when only the table is known. An entry without a table leaves the list as it was.
QList<RecentFile> WithRecentFile(QList<RecentFile> list, const RecentFile& used) {
    const RecentFile entry{Absolute(used.table), Absolute(used.calendar)};
    if (entry.table.isEmpty()) return list;
    list = WithoutRecentFile(std::move(list), entry.table);
    list.prepend(entry);
    if (list.size() > kMaxRecentFiles) list.resize(kMaxRecentFiles);
    return list;
}

QList<RecentFile> WithoutRecentFile(QList<RecentFile> list, const QString& table) {
    const QString key = Absolute(table);
    // The stored path is normalised too, so an entry spelt differently, say with "..", still
    // matches; the comparison itself is case-sensitive.
    list.removeIf([&key](const RecentFile& file) { return Absolute(file.table) == key; });
    return list;
}

// An empty answer means either that the table is not listed or that it was used without a
// calendar; callers cannot tell the two apart.
QString CalendarUsedWith(const QList<RecentFile>& list, const QString& table) {
    const QString key = Absolute(table);
    for (const RecentFile& file : list)
        if (Absolute(file.table) == key) return file.calendar;
    return {};
}

QList<RecentFile> WithRecentTable(QList<RecentFile> list, const QString& table,
                                  const QString& previous) {
    // Looked up before WithRecentFile runs, since that drops the table's old entry and its
    // calendar with it. A table with no calendar of its own takes the one used with `previous`.
    QString calendar = CalendarUsedWith(list, table);
    if (calendar.isEmpty() && !previous.isEmpty()) calendar = CalendarUsedWith(list, previous);
    return WithRecentFile(std::move(list), {table, calendar});
}

QString RecentFileCaption(int number, const RecentFile& file, bool missing) {
    const QFileInfo table(file.table);
    // "&" would make the next letter a key: doubled, it shows as itself.
    const auto shown = [](QString text) { return text.replace(u'&', QStringLiteral("&&")); };
    // The name and the folder go in through one two-argument arg() call, so a "%3" inside a file
    // name is not taken for a placeholder. Number 2 gives "&2 name (folder)", with 2 as the menu
    // key.
    QString caption =
        QStringLiteral("&%1 %2 (%3)")
            .arg(number)
            .arg(shown(table.fileName()), shown(QDir::toNativeSeparators(table.absolutePath())));
    if (!file.calendar.isEmpty())
        caption += QStringLiteral(" + ") + shown(QFileInfo(file.calendar).fileName());
    if (missing) caption += QStringLiteral(" — файл не найден");
    return caption;
}

QList<RecentFile> ReadRecentFiles(QSettings& settings) {
    QList<RecentFile> list;
    const int size = settings.beginReadArray(kGroup);
    // The limit counts entries kept, not entries read, so a skipped one without a table takes no
    // place from those after it.
    for (int i = 0; i < size && list.size() < kMaxRecentFiles; ++i) {
        settings.setArrayIndex(i);
        const RecentFile file{settings.value(kTable).toString(),
                              settings.value(kCalendar).toString()};
        if (!file.table.isEmpty()) list.append(file);
    }
    settings.endArray();
    return list;
}

void WriteRecentFiles(QSettings& settings, const QList<RecentFile>& list) {
    // Clears the whole group first, or a shorter list would leave the keys of the old, longer one
    // behind.
    settings.remove(kGroup);
    settings.beginWriteArray(kGroup, static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTable, list[i].table);
        settings.setValue(kCalendar, list[i].calendar);
    }
    settings.endArray();
}

std::unique_ptr<QSettings> ProgramSettings() {
    // The default format is the system's own (the registry on Windows); the
    // tests turn it to files in a folder of their own, so test programs run
    // side by side never share a setting.
    return std::make_unique<QSettings>(QSettings::defaultFormat(), QSettings::UserScope,
                                       QStringLiteral("tabloved"), QStringLiteral("tabloved"));
}

namespace {

const QString kSiteGroup = QStringLiteral("siteFolders");
const QString kFolder = QStringLiteral("folder");

QList<RecentFile> ReadSiteFolders(QSettings& settings) {
    // Kept as pairs of table and folder, the folder in the calendar's place.
    QList<RecentFile> list;
    const int size = settings.beginReadArray(kSiteGroup);
    for (int i = 0; i < size && list.size() < kMaxSiteFolders; ++i) {
        settings.setArrayIndex(i);
        const RecentFile entry{settings.value(kTable).toString(),
                               settings.value(kFolder).toString()};
        // Both halves are needed here, unlike in the recent files, where an empty calendar is
        // allowed.
        if (!entry.table.isEmpty() && !entry.calendar.isEmpty()) list.append(entry);
    }
    settings.endArray();
    return list;
}

}  // namespace

QString SiteFolderOf(QSettings& settings, const QString& table) {
    return table.isEmpty() ? QString() : CalendarUsedWith(ReadSiteFolders(settings), table);
}

void RememberSiteFolder(QSettings& settings, const QString& table, const QString& folder) {
    if (table.isEmpty() || folder.isEmpty()) return;
    // The old list has to be read before the group is removed below. An empty folder has already
    // returned above, so this function cannot be used to forget a folder.
    QList<RecentFile> list = WithoutRecentFile(ReadSiteFolders(settings), table);
    list.prepend({Absolute(table), Absolute(folder)});
    if (list.size() > kMaxSiteFolders) list.resize(kMaxSiteFolders);
    settings.remove(kSiteGroup);
    settings.beginWriteArray(kSiteGroup, static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTable, list[i].table);
        settings.setValue(kFolder, list[i].calendar);
    }
    settings.endArray();
}

namespace {

const QString kLeaguesGroup = QStringLiteral("siteLeagues");
const QString kLeagues = QStringLiteral("leagues");

// Each table's leagues, kept as one list of their tables and calendars in turn.
struct KeptLeagues {
    QString table;
    QStringList files;
};

// `files` comes back flat, as table, calendar, table, calendar; SiteLeaguesOf cuts it into pairs.
QList<KeptLeagues> ReadSiteLeagues(QSettings& settings) {
    QList<KeptLeagues> list;
    const int size = settings.beginReadArray(kLeaguesGroup);
    for (int i = 0; i < size && list.size() < kMaxSiteFolders; ++i) {
        settings.setArrayIndex(i);
        const KeptLeagues entry{settings.value(kTable).toString(),
                                settings.value(kLeagues).toStringList()};
        if (!entry.table.isEmpty() && !entry.files.isEmpty()) list.append(entry);
    }
    settings.endArray();
    return list;
}

}  // namespace

QList<RecentFile> SiteLeaguesOf(QSettings& settings, const QString& table) {
    if (table.isEmpty()) return {};
    const QString path = Absolute(table);
    for (const KeptLeagues& entry : ReadSiteLeagues(settings)) {
        // The stored table is compared as it is, because RememberSiteLeagues writes it already
        // absolute.
        if (entry.table != path) continue;
        QList<RecentFile> leagues;
        // Steps by two and stops when no full pair is left: of five strings, the pairs at 0 and 2
        // are read and the fifth is ignored.
        for (qsizetype i = 0; i + 1 < entry.files.size(); i += 2)
            if (!entry.files[i].isEmpty()) leagues.append({entry.files[i], entry.files[i + 1]});
        return leagues;
    }
    return {};
}

void RememberSiteLeagues(QSettings& settings, const QString& table,
                         const QList<RecentFile>& leagues) {
    if (table.isEmpty()) return;
    const QString path = Absolute(table);
    QList<KeptLeagues> list;
    // Carries over the other tables' entries only. With `leagues` empty nothing is added back, so
    // the call forgets this table's choice.
    for (const KeptLeagues& entry : ReadSiteLeagues(settings))
        if (entry.table != path) list.append(entry);
    if (!leagues.isEmpty()) {
        KeptLeagues own{path, {}};
        // Two strings are added for each league even when it has no calendar; leaving the empty
        // one out would shift every later pair.
        for (const RecentFile& league : leagues)
            own.files << Absolute(league.table) << Absolute(league.calendar);
        list.prepend(own);
    }
    if (list.size() > kMaxSiteFolders) list.resize(kMaxSiteFolders);
    settings.remove(kLeaguesGroup);
    // The group is already removed, and a missing array reads back with size 0, so an empty list
    // needs no writing.
    if (list.isEmpty()) return;
    settings.beginWriteArray(kLeaguesGroup, static_cast<int>(list.size()));
    for (int i = 0; i < list.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(kTable, list[i].table);
        settings.setValue(kLeagues, list[i].files);
    }
    settings.endArray();
}

}  // namespace tabloved
