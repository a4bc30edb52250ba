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

std::unique_ptr<QLockFile> TakeLockWhileRunning(const QString& lockPath, int* error) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    if (error) *error = lock->error();
    return nullptr;
}

FileHold::FileHold() = default;
FileHold::FileHold(FileHold&&) noexcept = default;
FileHold& FileHold::operator=(FileHold&&) noexcept = default;
FileHold::~FileHold() = default;

FileHold::Outcome FileHold::take(const QString& path) {
    release();
    int error = 0;
    lock_ = TakeLockWhileRunning(LockPathFor(path), &error);
    if (lock_) {
        path_ = path;
        return Outcome::Held;
    }
    return error == QLockFile::LockFailedError ? Outcome::HeldElsewhere : Outcome::NotLockable;
}

void FileHold::release() {
    lock_.reset();
    path_.clear();
}

}  // namespace tabloved
