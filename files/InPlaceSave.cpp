// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/InPlaceSave.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <algorithm>
#include <atomic>

#include "files/FileGuard.h"
#include "files/FileReplace.h"
#include "files/SystemError.h"
#include "files/TextLines.h"
#include "files/WriteBack.h"
#include "league/LeagueError.h"

namespace tabloved {

namespace {

const QString kSaveNote = QStringLiteral("note.json");

QString SaveLockPath(const QString& folder) {
    return folder + QStringLiteral(".lock");
}

// The previous bytes cannot be kept at path: the save is refused, naming it.
[[noreturn]] void FailToKeep(const QString& path, int code) {
    throw LeagueError(FileFault(QStringLiteral("Не удалось записать файл"), path, code));
}

// The write of the user's file itself failed: said as any save of it says it.
[[noreturn]] void ThrowSystemError(const QString& path) {
    throw LeagueError(ReplaceFault(kUsersFile.wording, path, SystemError()));
}

QByteArray HashOf(const QByteArray& bytes) {
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
}

// The process, the moment and a count: two saves never share a folder.
QString NewSaveId() {
    static std::atomic<int> saves{0};
    return QStringLiteral("%1-%2-%3")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(++saves);
}

// A file of the copy, on the disk when this returns.
void WriteKept(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ClearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered) ||
        file.write(bytes) != bytes.size() || !SyncToDisk(file))
        FailToKeep(path, SystemError());
    file.close();
    if (file.error() != QFileDevice::NoError) FailToKeep(path, SystemError());
}

// Sets the file's modification time where the system lets it (only its
// owner may set a time of its choosing): then the bytes put back are the file
// as a window knew it. A time that cannot be set only makes the next save ask.
void SetModified(QFile& file, const QDateTime& modified) {
    if (modified.isValid()) (void)file.setFileTime(modified, QFileDevice::FileModificationTime);
}

// The bytes written over the file and on the disk, or an error thrown;
// `modified`, when valid, the time to leave it with.
void WriteOver(const QString& path, const QByteArray& bytes, const QDateTime& modified = {}) {
    QFile file(path);
    ClearSystemError();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        ThrowSystemError(path);
    WriteAll(file, bytes);
    SetModified(file, modified);
    ClearSystemError();
    if (!SyncToDisk(file)) ThrowSystemError(path);
    file.close();
    if (file.error() != QFileDevice::NoError) ThrowSystemError(path);
}

// The previous bytes of one save in place, kept until the save is whole.
// Left behind unless removed: a save that stops in any other way keeps them.
class KeptCopy {
public:
    KeptCopy(const QString& root, const QString& path, const QByteArray& previous,
             const QDateTime& modified, const QByteArray& next)
        : folder_(QDir(root).filePath(NewSaveId())) {
        ClearSystemError();
        if (!QDir().mkpath(root)) FailToKeep(root, SystemError());
        // Locked before the folder exists: a start-up never takes the copy
        // of a save still running.
        int lockError = 0;
        lock_ = TakeLockWhileRunning(SaveLockPath(folder_), &lockError);
        if (!lock_) FailToKeep(SaveLockPath(folder_), LockFailure(lockError));
        try {
            ClearSystemError();
            if (!QDir().mkpath(folder_)) FailToKeep(folder_, SystemError());
            const QString name = QFileInfo(path).fileName();
            WriteKept(QDir(folder_).filePath(name), previous);
            // The note comes last: a folder without a whole note was made
            // before the file was touched, and is only removed.
            QJsonObject json;
            json["file"] = QFileInfo(path).absoluteFilePath();
            json["copy"] = name;
            json["modified"] = modified.toString(Qt::ISODateWithMs);
            json["started"] = QDateTime::currentDateTime().toString(Qt::ISODateWithMs);
            json["newSize"] = QString::number(next.size());
            json["newHash"] = QString::fromLatin1(HashOf(next));
            WriteKept(QDir(folder_).filePath(kSaveNote), QJsonDocument(json).toJson());
            ClearSystemError();
            if (!SyncFolderToDisk(folder_) || !SyncFolderToDisk(root))
                FailToKeep(folder_, SystemError());
        } catch (const LeagueError&) {
            remove();
            throw;
        }
    }
    KeptCopy(const KeptCopy&) = delete;
    KeptCopy& operator=(const KeptCopy&) = delete;

    void remove() {
        QDir(folder_).removeRecursively();
        lock_.reset();
    }

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
};

struct SaveNote {
    QString file;
    QString copy;
    QDateTime modified;
    QDateTime started;
    qint64 newSize = -1;
    QByteArray newHash;
};

// The note of the copy in folder; false when there is none, it is not
// whole, or its copy is gone.
bool ReadSaveNote(const QString& folder, SaveNote& note) {
    QFile file(QDir(folder).filePath(kSaveNote));
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    note.file = json.value("file").toString();
    const QString copy = json.value("copy").toString();
    note.copy = QDir(folder).filePath(copy);
    note.modified = QDateTime::fromString(json.value("modified").toString(), Qt::ISODateWithMs);
    note.started = QDateTime::fromString(json.value("started").toString(), Qt::ISODateWithMs);
    bool sized = false;
    note.newSize = json.value("newSize").toString().toLongLong(&sized);
    note.newHash = json.value("newHash").toString().toLatin1();
    return !note.file.isEmpty() && !copy.isEmpty() && note.started.isValid() && sized &&
           !note.newHash.isEmpty() && QFileInfo(note.copy).isFile();
}

// Whether the file holds what the save wrote, whole, or still what it held
// before: then nothing was lost.
bool NothingLost(const SaveNote& note) {
    QFile file(note.file);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QByteArray now = file.readAll();
    if (file.error() != QFileDevice::NoError) return false;
    if (now.size() == note.newSize && HashOf(now) == note.newHash) return true;
    QFile copy(note.copy);
    return copy.open(QIODevice::ReadOnly) && copy.size() == now.size() && copy.readAll() == now;
}

}  // namespace

QString PreviousContentRoot() {
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/previous");
}

void WriteInPlace(const QString& path, const QByteArray& bytes, const QString& root) {
    QByteArray previous;
    QDateTime modified;
    {
        QFile file(path);
        previous = ReadFileBytes(file);
        modified = file.fileTime(QFileDevice::FileModificationTime);
    }
    KeptCopy copy(root, path, previous, modified, bytes);
    try {
        WriteOver(path, bytes);
    } catch (const LeagueError&) {
        // Cut short (a full disk, a size limit): the previous bytes go back,
        // and only then does their copy go.
        bool restored = false;
        try {
            WriteOver(path, previous, modified);
            restored = true;
        } catch (const LeagueError&) {
        }
        if (restored) copy.remove();
        throw;
    }
    copy.remove();
}

std::vector<InterruptedSave> TakeInterruptedSaves(const QString& root) {
    std::vector<InterruptedSave> left;
    const QDir dir(root);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString folder = dir.filePath(name);
        // Taken only when the save's program is gone.
        std::unique_ptr<QLockFile> lock = TakeLockWhileRunning(SaveLockPath(folder));
        if (!lock) continue;
        SaveNote note;
        if (!ReadSaveNote(folder, note) || NothingLost(note)) {
            QDir(folder).removeRecursively();
            continue;
        }
        left.push_back(
            {folder, note.file, note.started, note.copy, note.modified, std::move(lock)});
    }
    // A lock without its folder: the save was killed as it removed its copy.
    // Taken, when its program is gone, and let go at once, it goes too.
    for (const QString& name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        if (!QFileInfo::exists(dir.filePath(name.chopped(5))))
            (void)TakeLockWhileRunning(dir.filePath(name));
    }
    std::sort(left.begin(), left.end(), [](const InterruptedSave& a, const InterruptedSave& b) {
        return a.started > b.started;
    });
    return left;
}

void RestorePreviousContent(InterruptedSave& save) {
    QFile copy(save.copy);
    ReplaceFile(save.file, ReadFileBytes(copy));
    copy.close();
    QFile file(save.file);
    if (file.open(QIODevice::WriteOnly | QIODevice::Append)) SetModified(file, save.modified);
    file.close();
    RemoveInterruptedSave(save);
}

void RemoveInterruptedSave(InterruptedSave& save) {
    QDir(save.folder).removeRecursively();
    save.lock.reset();
}

}  // namespace tabloved
