// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

#include "files/FileGuard.h"
#include "league/League.h"

namespace tabloved {

// Unsaved work kept on disk while a window runs, so that a crash loses
// nothing: each window writes its league after every change to a pair of
// its own (a table file and a calendar file in the program's formats, and
// a note of where they came from) under <root>/<id>/, and holds the lock
// <root>/<id>.lock while it runs. A pair whose lock is free belongs to a
// window that is gone.

// <the application's local data folder>/recovery.
QString RecoveryRoot();

// What a pair says about the work it holds.
struct RecoveryNote {
    // The files the work came from (empty: not saved yet).
    QString tableFile;
    QString calendarFile;
    bool calendarFileHoldsMore = false;
    // Those files as the window had last read or written them, so that the
    // restored work's first save can tell another program's write since.
    FileFingerprint tableRead;
    FileFingerprint calendarRead;
    // When it was written, local time.
    QDateTime written;
    QString ligaName;
    int teamCount = 0;
    int teamsAdded = 0;
    // Whether the window's fixture entry was on.
    bool calendarOn = false;
};

// One running window's pair.
class RecoveryWriter {
public:
    explicit RecoveryWriter(QString root);
    ~RecoveryWriter();
    RecoveryWriter(const RecoveryWriter&) = delete;
    RecoveryWriter& operator=(const RecoveryWriter&) = delete;

    // Replaces the pair with this league and what the window knows of its
    // files; the old pair stays whole until the new one is complete.
    // Input/output errors throw LeagueError.
    void write(const League& league, bool calendarOn, const FileFingerprint& tableRead,
               const FileFingerprint& calendarRead);
    // Removes the pair and its lock (nothing left to recover).
    void remove();

private:
    QString root_;
    QString id_;
    std::unique_ptr<QLockFile> lock_;
    int generation_ = 0;
};

// A pair left by a window that is no longer running, locked for this one
// while it decides.
struct LeftWork {
    QString folder;
    RecoveryNote note;
    std::unique_ptr<QLockFile> lock;
};

// The pairs under root whose windows are gone, newest first.
std::vector<LeftWork> TakeLeftWork(const QString& root);
// The league the pair holds, under the names of the files it came from;
// `base` gives the filter and the other settings of the window. Throws
// LeagueError when the pair cannot be read.
League ReadLeftWork(const LeftWork& work, const League& base);
// Removes the pair and its lock.
void RemoveLeftWork(LeftWork& work);

}  // namespace tabloved
