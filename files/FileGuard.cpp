#include "files/FileGuard.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>

namespace tabloved {

FileFingerprint FingerprintOfFile(const QString& path) {
    FileFingerprint print;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return print;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) return print;
    print.exists = true;
    print.size = file.size();
    print.modified = QFileInfo(file).lastModified().toUTC();
    print.hash = hash.result();
    return print;
}

bool ChangedSince(const FileFingerprint& known, const FileFingerprint& now) {
    if (!known.exists || !now.exists) return false;
    return known != now;
}

QString LockPathFor(const QString& path) {
    const QFileInfo file(path);
    return file.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

FileHold::FileHold() = default;
FileHold::FileHold(FileHold&&) noexcept = default;
FileHold& FileHold::operator=(FileHold&&) noexcept = default;
FileHold::~FileHold() = default;

FileHold::Outcome FileHold::take(const QString& path) {
    release();
    auto lock = std::make_unique<QLockFile>(LockPathFor(path));
    // Held for as long as the file is open, however long: only a lock whose
    // program is gone is stale, never one that is merely old.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) {
        lock_ = std::move(lock);
        path_ = path;
        return Outcome::Held;
    }
    return lock->error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                       : Outcome::NotLockable;
}

void FileHold::release() {
    lock_.reset();
    path_.clear();
}

}  // namespace tabloved
