// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "league/DateValue.h"
#include "league/League.h"
#include "support/ErrorOf.h"

// Helpers shared by the tests of the table file, the calendar file and the
// reports, and by the GUI tests that check what the windows did to the league
// and the files.

// Root reads and writes past any permission, so as root a permission check
// skips with this and CTest runs it again as the user nobody, in the test
// <program>_unprivileged (tests/run_unprivileged.sh).
inline constexpr const char* kRunAsNobody =
    "root passes every permission: CTest runs this check as nobody (<program>_unprivileged)";

// The start of a check that a permission refuses: skipped as root (see
// above), and on Windows, which has no POSIX permissions to set.
#ifdef Q_OS_WIN
#define SKIP_UNLESS_PERMISSIONS_BIND() QSKIP("Windows has no POSIX file permissions")
#else
#define SKIP_UNLESS_PERMISSIONS_BIND() \
    if (geteuid() == 0) QSKIP(kRunAsNobody)
#endif

// The checks of symbolic links and FIFOs planted in a folder: POSIX's. On
// Windows QFile::link makes a shortcut, not a link, and no FIFO lives in a
// folder.
#ifdef Q_OS_WIN
#define SKIP_WITHOUT_POSIX_LINKS() QSKIP("Windows makes shortcuts, not symbolic links or FIFOs")
#else
#define SKIP_WITHOUT_POSIX_LINKS() \
    do {                           \
    } while (false)
#endif

// A FIFO at path (false where there is none, or it cannot be made).
inline bool MakeFifo(const QString& path) {
#ifdef Q_OS_WIN
    Q_UNUSED(path);
    return false;
#else
    return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
#endif
}

// What the system says of a path that goes through a file as if it were a
// folder: POSIX's ENOTDIR; Windows finds no such path.
#ifdef Q_OS_WIN
inline constexpr const char* kFileAsFolderError = "File not found";
#else
inline constexpr const char* kFileAsFolderError = "Not a directory";
#endif

// A file of tests/data, or of the copy TABLOVED_TEST_DATA names: the re-run as nobody
// reads a copy, since the checkout may lie in a folder closed to nobody.
inline QString DataFile(const QString& name) {
    const QString copy = qEnvironmentVariable("TABLOVED_TEST_DATA");
    return (copy.isEmpty() ? QStringLiteral(TEST_DATA_DIR) : copy) + u'/' + name;
}

// Every file under the folder, by its way from there, the hidden ones too.
inline QStringList FilesUnder(const QString& folder) {
    QStringList names;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) names.append(QDir(folder).relativeFilePath(it.next()));
    names.sort();
    return names;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A team record with its place and its five base numbers (wins, draws,
// losses, goals scored, goals conceded).
inline tabloved::TTeam Team(const QString& name, int place, std::array<int, 5> base,
                            const QString& city, const QString& country) {
    tabloved::TTeam team;
    team.name = name;
    team.place = static_cast<uint8_t>(place);
    team.base_win = static_cast<uint8_t>(base[0]);
    team.base_dr = static_cast<uint8_t>(base[1]);
    team.base_lost = static_cast<uint8_t>(base[2]);
    team.base_winball = static_cast<uint16_t>(base[3]);
    team.base_lostball = static_cast<uint16_t>(base[4]);
    team.city = city;
    team.country = country;
    return team;
}

inline tabloved::TMatch Match(const QString& date, int tur, int dom, int gos, int goalsDom,
                              int goalsGos) {
    tabloved::TMatch match;
    match.date = tabloved::StrToDate(date);
    match.tur = static_cast<uint8_t>(tur);
    match.dom = static_cast<uint8_t>(dom);
    match.gos = static_cast<uint8_t>(gos);
    match.goals_dom = static_cast<uint8_t>(goalsDom);
    match.goals_gos = static_cast<uint8_t>(goalsGos);
    return match;
}

// Every field of a team or a match as text, for comparing and for messages.
inline QString Describe(const tabloved::TTeam& t) {
    return QStringLiteral(
               "%1 place %2 games %3 %4-%5-%6 goals %7:%8 points %9 base %10-%11-%12 "
               "%13:%14 %15 %16")
        .arg(t.name)
        .arg(t.place)
        .arg(t.games)
        .arg(t.win)
        .arg(t.dr)
        .arg(t.lost)
        .arg(t.winball)
        .arg(t.lostball)
        .arg(t.points)
        .arg(t.base_win)
        .arg(t.base_dr)
        .arg(t.base_lost)
        .arg(t.base_winball)
        .arg(t.base_lostball)
        .arg(t.city, t.country);
}

inline QString Describe(const tabloved::TMatch& m) {
    return QStringLiteral("%1-%2 %3:%4 round %5 date %6")
               .arg(m.dom)
               .arg(m.gos)
               .arg(m.goals_dom)
               .arg(m.goals_gos)
               .arg(m.tur)
               .arg(m.date, 0, 'f', 9) +
           (m.tech == tabloved::TechMark::None
                ? QString()
                : QStringLiteral(" tech ") + tabloved::TechMarkKey(m.tech));
}

// The first part in which two leagues differ, with both sides, or an empty
// text when they are the same in every field.
inline QString LeagueDifference(const tabloved::League& a, const tabloved::League& b) {
    for (int k = 1; k <= tabloved::MaxTeams; ++k)
        if (!(a.Teams[k] == b.Teams[k]))
            return QStringLiteral("Teams[%1]: %2 / %3")
                .arg(k)
                .arg(Describe(a.Teams[k]), Describe(b.Teams[k]));
    for (int k = 1; k <= tabloved::MaxMatches; ++k)
        if (!(a.Results[k] == b.Results[k]))
            return QStringLiteral("Results[%1]: %2 / %3")
                .arg(k)
                .arg(Describe(a.Results[k]), Describe(b.Results[k]));
    for (int k = 1; k <= tabloved::MaxMatches; ++k)
        if (!(a.Calendar[k] == b.Calendar[k]))
            return QStringLiteral("Calendar[%1]: %2 / %3")
                .arg(k)
                .arg(Describe(a.Calendar[k]), Describe(b.Calendar[k]));
    const auto differs = [](const QString& what, const auto& x, const auto& y) {
        return QStringLiteral("%1: %2 / %3").arg(what).arg(x).arg(y);
    };
    if (a.TeamCount != b.TeamCount) return differs("TeamCount", a.TeamCount, b.TeamCount);
    if (a.TeamsAdded != b.TeamsAdded) return differs("TeamsAdded", a.TeamsAdded, b.TeamsAdded);
    if (a.LigaName != b.LigaName) return differs("LigaName", a.LigaName, b.LigaName);
    if (a.TableFile != b.TableFile) return differs("TableFile", a.TableFile, b.TableFile);
    if (a.CalendarFile != b.CalendarFile)
        return differs("CalendarFile", a.CalendarFile, b.CalendarFile);
    if (a.CalendarFileHoldsMore != b.CalendarFileHoldsMore)
        return differs("CalendarFileHoldsMore", a.CalendarFileHoldsMore, b.CalendarFileHoldsMore);
    if (a.ReportFile != b.ReportFile) return differs("ReportFile", a.ReportFile, b.ReportFile);
    if (a.FilterMode != b.FilterMode)
        return differs("FilterMode", static_cast<int>(a.FilterMode),
                       static_cast<int>(b.FilterMode));
    if (a.FilterDate != b.FilterDate) return differs("FilterDate", a.FilterDate, b.FilterDate);
    if (a.MaxTur != b.MaxTur) return differs("MaxTur", a.MaxTur, b.MaxTur);
    if (!(a.Rules == b.Rules)) return QStringLiteral("Rules differ");
    if (a.Deductions != b.Deductions) return QStringLiteral("Deductions differ");
    if (!(a.People == b.People)) return QStringLiteral("People differ");
    return QString();
}

// A device that takes `limit` bytes and then fails every write, and fails
// every read; it stands for a disk that gives out part-way.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 limit) : limit_(limit) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (written_ + size > limit_) return -1;
        written_ += size;
        return size;
    }

private:
    qint64 limit_;
    qint64 written_ = 0;
};
