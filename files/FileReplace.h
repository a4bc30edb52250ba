// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include "files/PlainFolder.h"

namespace tabloved {

// The one way the program replaces a file: the new bytes go into a file
// created anew beside it under a temporary name (never an existing file,
// never through a link: PlainFolder::createFile), which is then renamed
// over it. A reader sees the old file or the new one, never half of either,
// and a failure leaves the old one as it was.

// Writes the bytes into the new file `temporary` of the folder, as `how`
// says. A folder holding that name is EISDIR. 0 or the reason, nothing of
// the file left on a failure.
int WriteBeside(const PlainFolder& folder, const QString& temporary, const QByteArray& bytes,
                const NewFile& how = {});
// Renames `temporary` over `name`, both in the folder: a link at `name` is
// replaced as the link it is, a folder not at all (EISDIR). 0 or the
// reason, `temporary` removed on a failure.
int RenameOver(const PlainFolder& folder, const QString& temporary, const QString& name);

// What the failure of a replace says.
enum class FaultWording {
    // The system's reason alone, IoErrorText's: the run time's input/output
    // error, as the commands on the user's files have always reported it.
    Reason,
    // FileFault(«Не удалось записать файл», path, reason).
    Named,
};

// How ReplaceFile replaces the file at a path.
struct Replacing {
    // Whether the new bytes are on the disk before they are renamed over the
    // file (NewFile::sync).
    bool sync = true;
    FaultWording wording = FaultWording::Reason;
    // Whether, where the folder refuses the new file, a writable file is
    // written in place, its previous bytes kept meanwhile (WriteInPlace,
    // files/InPlaceSave.h): the save is then not atomic, but it is possible
    // at all.
    bool inPlace = true;
};

// A file the user names (a table, a calendar, a report, an export): synced,
// written in place where its folder refuses new files, a failure said by the
// system's reason alone.
inline constexpr Replacing kUsersFile{true, FaultWording::Reason, true};
// A file of the program's own (a recovery pair), made again at any time: not
// synced, a failure naming the file.
inline constexpr Replacing kOwnFile{false, FaultWording::Named, false};

// The message of a failed replace of the file at path, in the wording given.
QString ReplaceFault(FaultWording wording, const QString& path, int code);

// Replaces the file at path with the bytes, in the folder that holds it
// (WriteBeside under a name of its own, then RenameOver). A link at path is
// followed to the file it names, as the user made it, and that file is
// replaced; the file replaced keeps its permissions, and a file that may not
// be written is not replaced (EACCES). Throws LeagueError worded as `way`
// says.
void ReplaceFile(const QString& path, const QByteArray& bytes, const Replacing& way = kUsersFile);

}  // namespace tabloved
