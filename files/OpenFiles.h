// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <map>

#include "files/FileGuard.h"

namespace tabloved {

// The files one window has open: the lock of each it holds, so that other
// windows ask before opening it, and each file as the window last read or
// wrote it, so that a save asks before replacing another program's change.
// A file is known by its clean absolute path, or by the key it already has
// when the name is another of its names: through a linked folder, or in other
// capitals where the system ignores case (QFileInfo's equality). Such names
// reach the one lock file, which this window must not take for another's.
class OpenFiles {
public:
    // True when the window may open the file without asking: it holds the
    // file already, takes its lock now (let go again by holdOnly unless the
    // file is among those opened), or no lock can be made there. False when
    // another window (a live program) holds it.
    bool take(const QString& path);
    // Holds these files (empty names left out) and lets go of every other. A
    // file opened although another window held it is taken over once that
    // window lets it go; a file saved under a new name is held from now on.
    void holdOnly(const QStringList& paths);
    bool holds(const QString& path) const;

    // The file as it is on disk now is what the window knows of it.
    void remember(const QString& path);
    // The window knows the file as `print` (a restored work's), if it exists.
    void rememberAs(const QString& path, const FileFingerprint& print);
    // What the window knows of the file; nothing for an empty name or a file
    // it never read or wrote.
    FileFingerprint known(const QString& path) const;
    // True when the file changed on disk since the window last read or wrote
    // it (ChangedSince); false for a file it does not know.
    bool changedOnDisk(const QString& path) const;

private:
    QString keyOf(const QString& path) const;

    std::map<QString, FileHold> holds_;
    QHash<QString, FileFingerprint> known_;
};

}  // namespace tabloved
