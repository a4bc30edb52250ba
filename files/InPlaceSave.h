// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

namespace tabloved {

// A file is written in place where its folder refuses the new file that an
// atomic save would rename over it (ReplaceFile, files/TextLines.h). A crash
// in that write would leave the file empty or cut short, so its previous
// bytes are kept first where the program can always write, beside the
// recovery pairs: a folder <root>/<id>/ holding a copy under the file's own
// name and a note of where it came from, locked by <root>/<id>.lock while
// its save runs. The copy goes once the new bytes are whole on the disk; one
// left by a save that never ended is offered at the next start.

// <the application's local data folder>/previous.
QString PreviousContentRoot();

// Writes bytes over the existing, writable file at path, its previous bytes
// kept under root meanwhile (on the disk before the file is touched). A
// write that fails part-way puts the previous bytes back, with their
// modification time, so that a window's fingerprint of the file still holds;
// where even that fails, the copy stays for the next start. Input/output errors throw
// LeagueError as ReplaceFile's do; a copy that cannot be kept refuses the
// save before the file is touched.
void WriteInPlace(const QString& path, const QByteArray& bytes, const QString& root);

// A copy left by a save cut short, locked for this program while it decides.
struct InterruptedSave {
    QString folder;
    // The file whose save was cut short, and when the save began (local time).
    QString file;
    QDateTime started;
    // The file's bytes before that save, and its modification time then.
    QString copy;
    QDateTime modified;
    std::unique_ptr<QLockFile> lock;
};

// The copies under root whose saves were cut short, newest first. A copy
// whose file holds the new bytes whole (the save ended but for removing the
// copy) or still the previous ones (it ended before the file was touched) is
// removed, as is one whose note was never completed, and a lock left without
// its copy.
std::vector<InterruptedSave> TakeInterruptedSaves(const QString& root);
// Writes the kept bytes back into the file, as a save writes them, with
// their modification time where the system lets it be set, and removes the
// copy. Throws LeagueError, the copy kept, when they cannot be
// read or written.
void RestorePreviousContent(InterruptedSave& save);
// Removes the copy and its lock.
void RemoveInterruptedSave(InterruptedSave& save);

}  // namespace tabloved
