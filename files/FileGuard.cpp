// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileGuard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHashFunctions>
#include <QLockFile>
#include <cerrno>

#include "files/TextLines.h"

namespace tabloved {

namespace {

// The fingerprint of an open file whose bytes, read whole, are `bytes`.
FileFingerprint FingerprintOfRead(const QFile& file, const QByteArray& bytes) {
    // The hash below takes a fixed seed of 0, so a value noted in one run can be compared with one
    // computed in another.
    FileFingerprint print;
    print.exists = true;
    print.size = file.size();
    // UTC makes the text form carry its zone; a local time would be written without an offset and
    // read back as another moment after a zone change.
    print.modified = QFileInfo(file).lastModified().toUTC();
    // Beside the size and the time, a 64-bit hash tells another program's
    // write; no one forges a league file against it. SHA-256 cost more than
    // reading the file twice over (the open target of bench/run.sh).
    print.hash = QByteArray::number(
        static_cast<qulonglong>(qHashBits(bytes.constData(), static_cast<size_t>(bytes.size()), 0)),
        16);
    return print;
}

}  // namespace

FileFingerprint FingerprintOfFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    // readAll returns whatever it got before an error, and the hash of a partial read would pass
    // for a change.
    if (file.error() != QFileDevice::NoError) return {};
    return FingerprintOfRead(file, bytes);
}

QByteArray ReadFingerprinted(const QString& path, FileFingerprint* print) {
    QFile file(path);
    QByteArray bytes = ReadFileBytes(file);
    // Reached only when the read succeeded: if ReadFileBytes throws, the caller's fingerprint
    // keeps its old value.
    if (print) *print = FingerprintOfRead(file, bytes);
    return bytes;
}

QJsonObject FingerprintToJson(const FileFingerprint& print) {
    if (!print.exists) return {};
    QJsonObject json;
    // Written as text because a JSON number is a double, exact only up to 2^53; the reader accepts
    // only a string.
    json["size"] = QString::number(print.size);
    json["modified"] = print.modified.toString(Qt::ISODateWithMs);
    json["hash"] = QString::fromLatin1(print.hash);
    return json;
}

FileFingerprint FingerprintFromJson(const QJsonValue& json) {
    const QJsonObject object = json.toObject();
    FileFingerprint print;
    bool sized = false;
    print.size = object.value("size").toString().toLongLong(&sized);
    print.modified = QDateTime::fromString(object.value("modified").toString(), Qt::ISODateWithMs);
    print.hash = object.value("hash").toString().toLatin1();
    print.exists = sized && print.modified.isValid() && !print.hash.isEmpty();
    // One unusable field discards the rest, so a damaged note equals a default fingerprint.
    return print.exists ? print : FileFingerprint{};
}

bool ChangedSince(const FileFingerprint& known, const FileFingerprint& now) {
    if (!known.exists || !now.exists) return false;
    // Any differing field counts, so a file rewritten with the same bytes but a new time is
    // reported as changed.
    return known != now;
}

QString LockPathFor(const QString& path) {
    const QFileInfo file(path);
    // For "liga.txt" this gives ".liga.txt.lock" in the same folder, as an absolute path if `path`
    // was relative.
    return file.absoluteDir().filePath(QStringLiteral(".%1.lock").arg(file.fileName()));
}

std::unique_ptr<QLockFile> TakeLockWhileRunning(const QString& lockPath, int* error) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    // Zero turns off expiry by age; by default QLockFile may treat a lock older than 30 seconds as
    // stale.
    lock->setStaleLockTime(0);
    if (lock->tryLock(0)) return lock;
    if (error) *error = lock->error();
    return nullptr;
}

int LockFailure(int error) {
    switch (error) {
        case QLockFile::PermissionError:
            return EACCES;
        case QLockFile::LockFailedError:
            return EBUSY;
        default:
            return EIO;
    }
}

// Defaulted here and not in the header, where QLockFile is only declared: unique_ptr needs the
// complete type to delete it.
FileHold::FileHold() = default;
FileHold::FileHold(FileHold&&) noexcept = default;
FileHold& FileHold::operator=(FileHold&&) noexcept = default;
FileHold::~FileHold() = default;

FileHold::Outcome FileHold::take(const QString& path) {
    // Releasing first lets the same path be taken again without meeting its own lock; after a
    // failed take nothing is held, not even the former file.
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
    // Destroying the QLockFile unlocks it and removes the lock file; with nothing held this does
    // nothing.
    lock_.reset();
    path_.clear();
}

}  // namespace tabloved
