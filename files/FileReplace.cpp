// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileReplace.h"

#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>

#include "files/InPlaceSave.h"
#include "files/SystemError.h"
#include "files/TextLines.h"
#include "league/LeagueError.h"

namespace tabloved {

namespace {

// The file a path names: a link followed to the file it leads to, as far as
// QSaveFile followed one; a loop of links is the path itself.
QFileInfo FileNamedBy(const QString& path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 128 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? QFileInfo(path) : file;
}

// A name beside `name` that is its own: `name`, a dot and six random letters
// or digits, as QSaveFile named its temporary files, so that two programs
// saving the same file at once never write into one.
QString UniqueNameBeside(const QString& name) {
    static constexpr char kSigns[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString unique = name + u'.';
    for (int i = 0; i < 6; ++i)
        unique += QLatin1Char(kSigns[QRandomGenerator::global()->bounded(62)]);
    return unique;
}

[[noreturn]] void FailToReplace(const Replacing& way, const QString& path, const QFileInfo& target,
                                int code) {
    throw LeagueError(ReplaceFault(way.wording, path, FolderOrReason(target.isDir(), code)));
}

}  // namespace

int WriteBeside(const PlainFolder& folder, const QString& temporary, const QByteArray& bytes,
                const NewFile& how) {
    const int code = folder.createFile(temporary, bytes, how);
    if (code == 0) return 0;
    // A folder holds the name: "exists".
    return FolderOrReason(folder.kind(temporary) == EntryKind::Folder, code);
}

int RenameOver(const PlainFolder& folder, const QString& temporary, const QString& name) {
    const int code = folder.rename(temporary, name);
    if (code != 0) folder.remove(temporary);
    return code;
}

QString ReplaceFault(FaultWording wording, const QString& path, int code) {
    if (wording == FaultWording::Reason) return IoErrorText(code != 0 ? code : EIO);
    return FileFault(QStringLiteral("Не удалось записать файл"), path, code);
}

void ReplaceFile(const QString& path, const QByteArray& bytes, const Replacing& way) {
    const QFileInfo target = FileNamedBy(path);
    // A file the system would not let be opened for writing is not replaced
    // either: a rename would replace it all the same.
    if (target.exists() && !target.isWritable()) FailToReplace(way, path, target, EACCES);
    PlainFolder folder;
    if (const int code = folder.open(target.path())) FailToReplace(way, path, target, code);
    const QString name = target.fileName();
    const NewFile how{way.sync, target.exists() ? name : QString()};
    QString temporary;
    int code = EEXIST;
    for (int tries = 0; code == EEXIST && tries < 100; ++tries) {
        temporary = UniqueNameBeside(name);
        code = WriteBeside(folder, temporary, bytes, how);
    }
    if (code == EACCES && way.inPlace && target.isFile() && target.isWritable())
        return WriteInPlace(path, bytes, PreviousContentRoot());
    if (code == 0) code = RenameOver(folder, temporary, name);
    if (code != 0) FailToReplace(way, path, target, code);
}

}  // namespace tabloved
