#include "files/FileGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLockFile>

namespace tabloved {

FileFingerprint FingerprintOfFile(const QString& path) {
    FileFingerprint print;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return print;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) return print;
    print.exists = true;
    print.size = file.size();
    print.modified = QFileInfo(file).lastModified().toUTC();
    // Beside the size and the time, a 64-bit hash tells another program's
    // write; no one forges a league file against it. SHA-256 cost more than
    // reading the file twice over (the open target of bench/run.sh).
    print.hash = QByteArray::number(
        static_cast<qulonglong>(qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0)),
        16);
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
