// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <memory>

class QLockFile;

namespace tabloved {

// What a window knows of a file it read or wrote, to tell whether another
// program has changed the file since: its size, its modification time and a
// hash of its bytes.
struct FileFingerprint {
    bool exists = false;
    qint64 size = 0;
    QDateTime modified;
    QByteArray hash;

    bool operator==(const FileFingerprint&) const = default;
};

// A fingerprint as a note on disk keeps it (the recovery pairs), and back;
// a value that is not one reads as nothing known.
QJsonObject FingerprintToJson(const FileFingerprint& print);
FileFingerprint FingerprintFromJson(const QJsonValue& json);

// The file's fingerprint as it is on disk now; `exists` false when it cannot
// be read.
FileFingerprint FingerprintOfFile(const QString& path);
// The file at path read whole as ReadFileBytes reads it (its failures thrown the
// same way) and, unless `print` is null, the fingerprint of those very
// bytes: an open knows the file as it read it, without a second read.
QByteArray ReadFingerprinted(const QString& path, FileFingerprint* print);

// Whether writing over a file whose fingerprint is `now` would replace what
// another program wrote after `known` was taken: it changed in size, time or
// bytes. A file that is gone holds nothing to lose; with nothing known there
// is nothing to compare.
bool ChangedSince(const FileFingerprint& known, const FileFingerprint& now);

// The lock file that tells other windows a file is open: beside it, hidden,
// ".<name>.lock".
QString LockPathFor(const QString& path);

// Takes the lock file at lockPath at once, or returns nothing with `error`
// telling why. Held for as long as its owner keeps it, however long: only a
// lock whose program is gone is stale, never one that is merely old.
std::unique_ptr<QLockFile> TakeLockWhileRunning(const QString& lockPath, int* error = nullptr);
// That error as the system's reason (an errno code, for FileFault): a lock
// its folder refuses is EACCES, one a running program holds EBUSY.
int LockFailure(int error);

// Holds a file for one window with the lock file beside it, until released or
// destroyed. A lock left by a program that crashed is taken over.
class FileHold {
public:
    enum class Outcome {
        Held,           // this window holds the file now
        HeldElsewhere,  // another window (a live program) holds it
        NotLockable     // no lock can be made there (a read-only folder)
    };

    FileHold();
    FileHold(FileHold&&) noexcept;
    FileHold& operator=(FileHold&&) noexcept;
    ~FileHold();

    Outcome take(const QString& path);
    void release();
    bool held() const { return lock_ != nullptr; }
    const QString& path() const { return path_; }

private:
    std::unique_ptr<QLockFile> lock_;
    QString path_;
};

}  // namespace tabloved
