// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/LeagueSite.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <cerrno>
#include <map>
#include <set>

#include "files/FileReplace.h"
#include "files/InParallel.h"
#include "files/PlainFolder.h"
#include "files/SystemError.h"
#include "files/TextLines.h"
#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

namespace {

// The names the site writes: its pages, its style, its calendar, the teams' pages;
// with several leagues, each league's in a folder of its own (SiteLeagueFolders).
const QRegularExpression kSiteName(
    QStringLiteral("^(?:(?!teams/)[a-z0-9][a-z0-9-]{0,47}/)?(?:[a-z]+\\.(?:html|css|ics)|teams/"
                   "[0-9]{1,2}\\.html)$"));

[[noreturn]] void Fail(const QString& what, const QString& path, int code) {
    throw LeagueError(FileFault(what, path, code));
}

// The largest manifest read: a site of the most teams lists a few hundred bytes.
constexpr qint64 kManifestLimit = 1024 * 1024;
// The largest previous file kept in memory to be put back should the publish
// fail; a larger one (no page of the site) is moved aside instead.
constexpr qint64 kKeptLimit = 16 * 1024 * 1024;

// The name a file is written under before it is renamed into place: beside
// it, hidden, the same every time, so a publish cut short leaves nothing the
// next one does not replace.
QString TemporaryName(const QString& name) {
    return QStringLiteral(".") + name + QStringLiteral(".tabloved-new");
}

// Where what a file's name held (a link, a FIFO, a file too large to keep)
// waits until the whole site is in, to be put back should the publish fail.
QString AsideName(const QString& name) {
    return QStringLiteral(".") + name + QStringLiteral(".tabloved-old");
}

// The site's folder and the folders in it that its files go into (each
// league's, each teams folder), held open so that no link in them is
// followed (PlainFolder).
struct SiteDirs {
    QString path;
    PlainFolder top;
    // By their way from the site's folder ("teams", "liga-2026/teams").
    std::map<QString, PlainFolder> inside;

    static QString folderOf(const QString& name) {
        return name.contains(u'/') ? name.section(u'/', 0, -2) : QString();
    }
    // The folder that holds a file of the site ("teams/3.html"), and the
    // file's own name there.
    const PlainFolder& of(const QString& name) const {
        const QString folder = folderOf(name);
        return folder.isEmpty() ? top : inside.at(folder);
    }
    static QString leaf(const QString& name) { return name.section(u'/', -1); }
    QString pathOf(const QString& name) const { return QDir(path).filePath(name); }
};

// Opens the folder `way` inside the site's (its parent open already), made
// when missing unless only reached; it must be a folder of its own: a link
// there would take the pages elsewhere.
void OpenInside(SiteDirs& dirs, const QString& way, bool make = true) {
    const QString parentWay = SiteDirs::folderOf(way);
    const PlainFolder& parent = parentWay.isEmpty() ? dirs.top : dirs.inside.at(parentWay);
    const QString name = SiteDirs::leaf(way);
    const QString path = dirs.pathOf(way);
    if (make && parent.kind(name) == EntryKind::Missing)
        if (const int code = parent.makeFolder(name); code && code != EEXIST)
            Fail(QStringLiteral("Не удалось создать папку"), path, code);
    const int code = dirs.inside[way].openInside(parent, name);
    if (code == ELOOP)
        throw LeagueError(FileFault(QStringLiteral("Не удалось открыть папку"), path,
                                    QStringLiteral("это ссылка, а не обычная папка")));
    if (code != 0) Fail(QStringLiteral("Не удалось открыть папку"), path, code);
}

// Opens the folder `way` and those on the way to it, none made; false when
// one is missing or is a link.
bool Reach(SiteDirs& dirs, const QString& way) {
    if (way.isEmpty() || dirs.inside.count(way) != 0) return true;
    if (!Reach(dirs, SiteDirs::folderOf(way))) return false;
    try {
        OpenInside(dirs, way, false);
    } catch (const LeagueError&) {
        dirs.inside.erase(way);
        return false;
    }
    return true;
}

// Opens the folder, made when missing, and the folders its files go into
// (a league's before its teams folder).
void OpenSiteDirs(SiteDirs& dirs, const QStringList& names) {
    ClearSystemError();
    if (!QDir().mkpath(dirs.path))
        Fail(QStringLiteral("Не удалось создать папку"), dirs.path, SystemError());
    if (const int code = dirs.top.open(dirs.path))
        Fail(QStringLiteral("Не удалось открыть папку"), dirs.path, code);
    std::set<QString> ways;
    for (const QString& name : names)
        for (QString way = SiteDirs::folderOf(name); !way.isEmpty(); way = SiteDirs::folderOf(way))
            ways.insert(way);
    // A league's site has its teams folder whatever it writes; several
    // leagues' have theirs in their own folders.
    if (ways.empty() || (ways.size() == 1 && *ways.begin() == QLatin1String("teams")))
        ways.insert(QStringLiteral("teams"));
    // In order, a folder comes before the folders inside it.
    for (const QString& way : ways) OpenInside(dirs, way);
}

// The manifest's bytes, empty when there is none. Only a plain file of
// plausible size is read: a link to a device could be read without end, and
// a FIFO would hold the publish until someone writes to it.
QByteArray ReadManifest(const PlainFolder& top, const QString& path) {
    QByteArray bytes;
    const int code = top.readFile(kSiteManifest, kManifestLimit, bytes);
    if (code == 0 || code == ENOENT) return bytes;
    const QString reason = code == kNotPlainFile ? QStringLiteral("это не обычный файл")
                           : code == EFBIG       ? QStringLiteral("он больше 1 МБ")
                                                 : IoErrorText(code);
    throw LeagueError(
        FileFault(QStringLiteral("Не удалось прочитать список файлов сайта"), path, reason));
}

// The names a manifest lists, of the site's own forms only.
QStringList ManifestNames(const QByteArray& bytes) {
    QStringList names;
    for (const QString& line : QString::fromUtf8(bytes).split(u'\n')) {
        const QString name = line.trimmed();
        if (kSiteName.match(name).hasMatch() && name != kSiteManifest) names.append(name);
    }
    return names;
}

// Writes the file beside its place, anew: whatever holds the temporary name
// (what a publish cut short left, or a link put there) goes first as the
// entry it is, and the file is then created where nothing is (WriteBeside).
// The site's pages are not synced to disk one by one, as the table file is:
// they are made again from the table at any time, and the rename alone
// keeps a reader from ever seeing half a page.
void WriteTemporary(const SiteDirs& dirs, const QString& name, const QByteArray& bytes) {
    const PlainFolder& folder = dirs.of(name);
    const QString temporary = TemporaryName(SiteDirs::leaf(name));
    folder.remove(temporary);
    if (const int code = WriteBeside(folder, temporary, bytes))
        Fail(QStringLiteral("Не удалось записать файл"), dirs.pathOf(name), code);
}

QByteArray ManifestBytes(QStringList names) {
    names.sort();
    return (QStringLiteral("# Табловед: файлы сайта лиги. Следующая публикация заменит их и "
                           "уберёт те, что больше не пишет; других файлов папки она не "
                           "трогает.\n") +
            names.join(u'\n') + u'\n')
        .toUtf8();
}

// One file of a publish: what its name held before, so that it can be put
// back, and how far it has gone.
struct Placing {
    QString name;
    // Its temporary file is written: the file changes.
    bool written = false;
    // The previous plain file's bytes, when there was one.
    bool kept = false;
    QByteArray previous;
    // What the name held is to be moved aside, or has been.
    bool toAside = false;
    bool aside = false;
    bool renamed = false;
    // Why its replace failed.
    int failure = 0;
};

// Puts back what the names held before the publish, as far as it can, and
// removes its temporary files; the paths of the files it could not put back.
QStringList PutBack(const SiteDirs& dirs, std::vector<Placing>& placings) {
    QStringList failed;
    for (Placing& placing : placings) {
        if (!placing.written) continue;
        const PlainFolder& folder = dirs.of(placing.name);
        const QString leaf = SiteDirs::leaf(placing.name);
        const QString temporary = TemporaryName(leaf);
        int code = 0;
        if (!placing.renamed) {
            folder.remove(temporary);
        } else if (placing.kept) {
            folder.remove(temporary);
            code = WriteBeside(folder, temporary, placing.previous);
            if (code == 0) code = RenameOver(folder, temporary, leaf);
        } else if (!placing.aside) {
            // A file the publish added.
            code = folder.remove(leaf);
        }
        if (placing.aside) code = folder.rename(AsideName(leaf), leaf);
        if (code != 0) failed.append(QDir::toNativeSeparators(dirs.pathOf(placing.name)));
    }
    return failed;
}

// The failure of a replace, once everything is back as it was: the site is
// whole or unchanged.
[[noreturn]] void FailReplacing(const SiteDirs& dirs, std::vector<Placing>& placings,
                                const QString& name, int code) {
    const QStringList failed = PutBack(dirs, placings);
    QString message =
        FileFault(QStringLiteral("Не удалось заменить файл"), dirs.pathOf(name), code);
    if (failed.isEmpty())
        message += QStringLiteral("\rСайт лиги не изменён.");
    else
        message += QStringLiteral("\rНе удалось вернуть прежние файлы: ") +
                   FirstLines(failed, 10).join(QStringLiteral(", "));
    throw LeagueError(message);
}

int Publish(const std::vector<SiteMaker>& makers, const QString& folder) {
    QStringList names;
    for (const SiteMaker& maker : makers) names.append(maker.name);
    SiteDirs dirs{folder, {}, {}};
    OpenSiteDirs(dirs, names);
    const QByteArray previousManifest = ReadManifest(dirs.top, dirs.pathOf(kSiteManifest));
    const QStringList previous = ManifestNames(previousManifest);

    // Every changed file is written beside its place before any is replaced:
    // a disk that fills up part-way leaves the site as it was. The files are
    // made and written at once (InParallel): most of a file's time is the
    // disk's. What each name held is kept to be put back, should a replace
    // fail part-way.
    std::vector<SiteMaker> all = makers;
    const QByteArray manifestBytes = ManifestBytes(names);
    all.push_back({kSiteManifest, [&manifestBytes] { return manifestBytes; }});
    std::vector<Placing> placings(all.size());
    try {
        InParallel(all.size(), [&](size_t i) {
            Placing& placing = placings[i];
            placing.name = all[i].name;
            const QByteArray bytes = all[i].make();
            const PlainFolder& in = dirs.of(placing.name);
            const QString leaf = SiteDirs::leaf(placing.name);
            const EntryKind kind = in.kind(leaf);
            if (i + 1 == all.size() && kind == EntryKind::File) {
                placing.previous = previousManifest;
                placing.kept = true;
            } else if (kind == EntryKind::File) {
                placing.kept = in.readFile(leaf, kKeptLimit, placing.previous) == 0;
            }
            if (placing.kept && placing.previous == bytes) return;
            // A folder is left where it is: its replace fails, and all is put back.
            placing.toAside =
                kind != EntryKind::Missing && kind != EntryKind::Folder && !placing.kept;
            WriteTemporary(dirs, placing.name, bytes);
            placing.written = true;
        });
    } catch (const LeagueError&) {
        PutBack(dirs, placings);
        throw;
    }
    for (Placing& placing : placings) {
        if (!placing.written || !placing.toAside) continue;
        const QString leaf = SiteDirs::leaf(placing.name);
        const int code = dirs.of(placing.name).rename(leaf, AsideName(leaf));
        if (code != 0) FailReplacing(dirs, placings, placing.name, code);
        placing.aside = true;
    }
    // The pages before the manifest that lists them.
    std::vector<size_t> changed;
    for (size_t i = 0; i < placings.size(); ++i)
        if (placings[i].written) changed.push_back(i);
    const bool manifestChanged = placings.back().written;
    const size_t pages = changed.size() - (manifestChanged ? 1 : 0);
    const auto replace = [&](size_t i) {
        Placing& placing = placings[i];
        const QString leaf = SiteDirs::leaf(placing.name);
        placing.failure = RenameOver(dirs.of(placing.name), TemporaryName(leaf), leaf);
        placing.renamed = placing.failure == 0;
    };
    const auto failed = [&] {
        // The first that failed, whichever thread met it first.
        for (const size_t i : changed)
            if (placings[i].failure != 0)
                FailReplacing(dirs, placings, placings[i].name, placings[i].failure);
    };
    InParallel(pages, [&](size_t k) { replace(changed[k]); });
    failed();
    if (manifestChanged) replace(placings.size() - 1);
    failed();
    // The whole site is in: what was moved aside goes, as the entry it is,
    // and so do the files the previous manifest listed and no longer written.
    for (const Placing& placing : placings)
        if (placing.aside) dirs.of(placing.name).remove(AsideName(SiteDirs::leaf(placing.name)));
    const std::set<QString> written(names.begin(), names.end());
    for (const QString& name : previous) {
        if (written.count(name) != 0) continue;
        // A folder of a league no longer published is reached as the others
        // are, never through a link; one that cannot be is left alone.
        if (!Reach(dirs, SiteDirs::folderOf(name))) continue;
        dirs.of(name).remove(SiteDirs::leaf(name));
    }
    return static_cast<int>(changed.size());
}

}  // namespace

SiteFolder InspectSiteFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists()) return SiteFolder::Empty;
    // Whatever holds the manifest's name, a link too: the publish says what
    // it is.
    PlainFolder top;
    if (top.open(folder) == 0 ? top.kind(kSiteManifest) != EntryKind::Missing
                              : QFileInfo::exists(dir.filePath(kSiteManifest)))
        return SiteFolder::Site;
    return dir.isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
               ? SiteFolder::Empty
               : SiteFolder::Other;
}

QStringList SiteFilesPresent(const QString& folder, const League& league,
                             const SiteOptions& options) {
    PlainFolder top;
    PlainFolder teams;
    if (top.open(folder) != 0) return {};
    const bool hasTeams = teams.openInside(top, QStringLiteral("teams")) == 0;
    QStringList present;
    MakeSite(league, options, [&](const std::vector<SiteMaker>& makers) {
        for (const SiteMaker& maker : makers) {
            const bool team = maker.name.startsWith(QLatin1String("teams/"));
            if (team && !hasTeams) continue;
            if ((team ? teams : top).kind(SiteDirs::leaf(maker.name)) != EntryKind::Missing)
                present.append(maker.name);
        }
    });
    return present;
}

QStringList SiteFilesPresent(const QString& folder, const QStringList& names) {
    PlainFolder top;
    if (top.open(folder) != 0) return {};
    // Each folder on the way reached without following a link; a file in
    // one that is missing (or a link) is not there.
    std::map<QString, PlainFolder> opened;
    std::set<QString> missing;
    const auto folderOf = [&](const QString& way) -> const PlainFolder* {
        if (way.isEmpty()) return &top;
        if (missing.count(way) != 0) return nullptr;
        if (const auto at = opened.find(way); at != opened.end()) return &at->second;
        QString parentWay;
        const PlainFolder* parent = &top;
        for (const QString& part : way.split(u'/')) {
            const QString next = parentWay.isEmpty() ? part : parentWay + u'/' + part;
            if (opened.count(next) == 0) {
                PlainFolder inside;
                if (inside.openInside(*parent, part) != 0) {
                    missing.insert(way);
                    return nullptr;
                }
                opened.emplace(next, std::move(inside));
            }
            parent = &opened.at(next);
            parentWay = next;
        }
        return parent;
    };
    QStringList present;
    for (const QString& name : names) {
        const PlainFolder* in = folderOf(SiteDirs::folderOf(name));
        if (in && in->kind(SiteDirs::leaf(name)) != EntryKind::Missing) present.append(name);
    }
    return present;
}

int PublishSite(const std::vector<SiteMaker>& makers, const QString& folder) {
    return Publish(makers, folder);
}

QStringList ReadSiteManifest(const QString& folder) {
    PlainFolder top;
    if (top.open(folder) != 0) return {};
    return ManifestNames(ReadManifest(top, QDir(folder).filePath(kSiteManifest)));
}

int PublishSite(const std::vector<SiteFile>& files, const QString& folder) {
    std::vector<SiteMaker> makers;
    for (const SiteFile& file : files)
        makers.push_back({file.name, [&file] { return file.bytes; }});
    return Publish(makers, folder);
}

int PublishSite(const League& league, const SiteOptions& options, const QString& folder) {
    int replaced = 0;
    MakeSite(league, options,
             [&](const std::vector<SiteMaker>& makers) { replaced = Publish(makers, folder); });
    return replaced;
}

}  // namespace tabloved
