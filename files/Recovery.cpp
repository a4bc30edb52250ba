// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Recovery.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <functional>

#include "files/CalendarFile.h"
#include "files/FileGuard.h"
#include "files/FileReplace.h"
#include "files/SystemError.h"
#include "files/TableFile.h"
#include "files/TextLines.h"
#include "league/LeagueError.h"

namespace tabloved {

namespace {

const QString kNote = QStringLiteral("note.json");

QString TableName(int generation) {
    return QStringLiteral("table-%1.ftb").arg(generation);
}

QString CalendarName(int generation) {
    return QStringLiteral("calendar-%1.fkl").arg(generation);
}

QString LockPath(const QString& folder) {
    return folder + QStringLiteral(".lock");
}

// The folder at path, made when missing.
void MakeFolder(const QString& path) {
    ClearSystemError();
    if (!QDir().mkpath(path))
        throw LeagueError(
            FileFault(QStringLiteral("Не удалось создать папку"), path, SystemError()));
}

struct ReadNote {
    RecoveryNote note;
    QString table;
    QString calendar;
    int teamsInUse = 0;
};

// The note of the pair in folder; false when there is none or it is unreadable.
bool ReadNoteOf(const QString& folder, ReadNote& read) {
    QFile file(QDir(folder).filePath(kNote));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    if (json.isEmpty()) return false;
    RecoveryNote& note = read.note;
    note.tableFile = json.value("tableFile").toString();
    note.calendarFile = json.value("calendarFile").toString();
    note.calendarFileHoldsMore = json.value("calendarFileHoldsMore").toBool();
    note.tableRead = FingerprintFromJson(json.value("tableRead"));
    note.calendarRead = FingerprintFromJson(json.value("calendarRead"));
    note.written = QDateTime::fromString(json.value("written").toString(), Qt::ISODateWithMs);
    note.ligaName = json.value("league").toString();
    note.teamCount = json.value("teamCount").toInt();
    note.teamsAdded = json.value("teamsAdded").toInt();
    note.calendarOn = json.value("calendarOn").toBool();
    read.table = QDir(folder).filePath(json.value("table").toString());
    read.calendar = QDir(folder).filePath(json.value("calendar").toString());
    read.teamsInUse = json.value("teamsInUse").toInt();
    return note.written.isValid() && note.teamCount >= 0 && note.teamCount <= MaxTeams;
}

// Writes a file of the pair through `write`, as the program's own files are
// replaced; a file left by a crash is replaced too.
void WriteOwn(const QString& path, const std::function<void(QIODevice&)>& write) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    write(bytes);
    ReplaceFile(path, bytes.data(), kOwnFile);
}

}  // namespace

QString RecoveryRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

RecoveryWriter::RecoveryWriter(QString root)
    : root_(std::move(root)),
      // The process and the moment: two windows, or a later run that got
      // the same process number, never share a pair.
      id_(QStringLiteral("%1-%2")
              .arg(QCoreApplication::applicationPid())
              .arg(QDateTime::currentMSecsSinceEpoch())) {
    static int windows = 0;
    id_ += QStringLiteral("-%1").arg(++windows);
}

RecoveryWriter::~RecoveryWriter() = default;

void RecoveryWriter::write(const League& league, bool calendarOn, const FileFingerprint& tableRead,
                           const FileFingerprint& calendarRead) {
    const QDir root(root_);
    const QString folder = root.filePath(id_);
    // Locked before the folder exists: a start-up never takes a folder
    // whose window is still setting it up.
    if (!lock_) {
        MakeFolder(root_);
        int lockError = 0;
        lock_ = TakeLockWhileRunning(LockPath(folder), &lockError);
        if (!lock_)
            throw LeagueError(FileFault(QStringLiteral("Не удалось записать файл"),
                                        LockPath(folder), LockFailure(lockError)));
    }
    MakeFolder(folder);
    const int generation = generation_ + 1;
    // Each pair's files have new names, and the note that names them is
    // replaced whole: the pair changes at once. Nothing is forced to the disk
    // (a save does that): a change costs no wait.
    WriteOwn(QDir(folder).filePath(TableName(generation)),
             [&league](QIODevice& device) { SaveTable(league, device); });
    WriteOwn(QDir(folder).filePath(CalendarName(generation)),
             [&league](QIODevice& device) { SaveCalendar(league, device); });

    QJsonObject json;
    json["table"] = TableName(generation);
    json["calendar"] = CalendarName(generation);
    json["tableFile"] = league.TableFile;
    json["calendarFile"] = league.CalendarFile;
    json["calendarFileHoldsMore"] = league.CalendarFileHoldsMore;
    json["tableRead"] = FingerprintToJson(tableRead);
    json["calendarRead"] = FingerprintToJson(calendarRead);
    json["written"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
    json["league"] = league.LigaName;
    json["teamCount"] = league.TeamCount;
    json["teamsAdded"] = league.TeamsAdded;
    int teamsInUse = 0;
    for (const TTeam& team : league.Teams) teamsInUse += InUse(team) ? 1 : 0;
    json["teamsInUse"] = teamsInUse;
    json["calendarOn"] = calendarOn;
    ReplaceFile(QDir(folder).filePath(kNote), QJsonDocument(json).toJson(), kOwnFile);
    if (generation_ > 0) {
        QFile::remove(QDir(folder).filePath(TableName(generation_)));
        QFile::remove(QDir(folder).filePath(CalendarName(generation_)));
    }
    generation_ = generation;
}

void RecoveryWriter::remove() {
    if (!lock_) return;
    QDir(QDir(root_).filePath(id_)).removeRecursively();
    lock_->unlock();
    lock_.reset();
    generation_ = 0;
}

std::vector<LeftWork> TakeLeftWork(const QString& root) {
    std::vector<LeftWork> left;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = dir.filePath(name);
        // Taken only when the pair's window is gone.
        std::unique_ptr<QLockFile> lock = TakeLockWhileRunning(LockPath(folder));
        if (!lock) continue;
        ReadNote read;
        if (!ReadNoteOf(folder, read)) {
            // Never completed: the window died before its first pair was whole.
            QDir(folder).removeRecursively();
            continue;
        }
        left.push_back({folder, read.note, std::move(lock)});
    }
    std::sort(left.begin(), left.end(),
              [](const LeftWork& a, const LeftWork& b) { return a.note.written > b.note.written; });
    return left;
}

League ReadLeftWork(const LeftWork& work, const League& base) {
    ReadNote read;
    if (!ReadNoteOf(work.folder, read))
        throw LeagueError(QStringLiteral("Не удалось прочитать %1").arg(work.folder));
    const RecoveryNote& note = read.note;
    League league = base;
    ClearTeams(league);
    ClearResults(league);
    ClearCalendar(league);
    league.Rules = {};
    league.Deductions.clear();
    league.People = {};
    // A league whose first team is not entered yet has no team line to read.
    if (read.teamsInUse > 0) LoadTable(league, read.table);
    league.LigaName = note.ligaName;
    league.TeamCount = static_cast<uint16_t>(note.teamCount);
    league.TeamsAdded = static_cast<uint16_t>(note.teamsAdded);
    // Fixtures kept from another league (an opened table keeps the calendar
    // in memory) may not fit this one; they were not shown either.
    try {
        LoadCalendar(league, read.calendar);
    } catch (const LeagueError&) {
        if (note.calendarOn) throw;
        ClearCalendar(league);
    }
    league.TableFile = note.tableFile;
    league.CalendarFile = note.calendarFile;
    league.CalendarFileHoldsMore = note.calendarFileHoldsMore;
    return league;
}

void RemoveLeftWork(LeftWork& work) {
    QDir(work.folder).removeRecursively();
    if (work.lock) {
        work.lock->unlock();
        work.lock.reset();
    }
}

}  // namespace tabloved
