// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <limits>

#include "files/Cp1251.h"
#include "files/SystemError.h"
#include "league/LeagueError.h"

namespace tabloved {

namespace {

constexpr char kEndOfFile = 26;

int OrEio(int code) {
    return code != 0 ? code : EIO;
}

[[noreturn]] void ThrowIoError(int code) {
    throw LeagueError(IoErrorText(code));
}

// The system's reason for the failure a device has just reported. Only a
// file device leaves one (SystemError); any other device's failure is plain EIO.
int FailureCode(const QIODevice& device) {
    const int code = SystemError();
    if (qobject_cast<const QFileDevice*>(&device) != nullptr && code != 0) return code;
    return EIO;
}

}  // namespace

QString IoErrorText(int code) {
    switch (code) {
        case ENOENT:
            return QStringLiteral("File not found");
        case EACCES:
        case EPERM:
            return QStringLiteral("File access denied");
        case ENOSPC:
            return QStringLiteral("Disk full");
#ifdef EDQUOT  // not in MinGW's errno.h: Windows reports no quota through errno
        case EDQUOT:
            return QStringLiteral("Disk quota exceeded");
#endif
        case EROFS:
            return QStringLiteral("Read-only file system");
        case EISDIR:
            return QStringLiteral("Is a directory");
        case ENOTDIR:
            return QStringLiteral("Not a directory");
        case EEXIST:
            return QStringLiteral("File exists");
        case ENAMETOOLONG:
            return QStringLiteral("File name too long");
        case EMFILE:
        case ENFILE:
            return QStringLiteral("Too many open files");
        case ELOOP:
            return QStringLiteral("Too many levels of symbolic links");
        case EBUSY:
            return QStringLiteral("Device or resource busy");
        case ETXTBSY:
            return QStringLiteral("Text file busy");
        case EFBIG:
            return QStringLiteral("File too large");
        case EIO:
            return QStringLiteral("Input/output error");
        case ENXIO:
        case ENODEV:
            return QStringLiteral("No such device");
        case EINVAL:
            return QStringLiteral("Invalid argument");
        default:
            return QStringLiteral("I/O error %1").arg(code);
    }
}

std::optional<QByteArray> ReadAllBytes(QIODevice& device, qint64 limit, qint64& size) {
    if (!device.isReadable()) ThrowIoError(EBADF);
    // One read of the whole file where its size is known; a device of unknown
    // length is read in growing steps.
    const qint64 expected = device.isSequential() ? 0 : device.size() - device.pos();
    size = expected;
    if (expected > limit) return std::nullopt;
    QByteArray bytes(expected > 0 ? expected + 1 : 65536, Qt::Uninitialized);
    qsizetype used = 0;
    size = 0;
    for (;;) {
        // Past the limit the rest is only counted, through the same buffer.
        if (used == bytes.size()) {
            if (size > limit)
                used = 0;
            else
                bytes.resize(bytes.size() * 2);
        }
        ClearSystemError();
        const qint64 n = device.read(bytes.data() + used, bytes.size() - used);
        if (n < 0) ThrowIoError(FailureCode(device));
        if (n == 0) break;
        used += n;
        size += n;
    }
    if (size > limit) return std::nullopt;
    bytes.truncate(used);
    return bytes;
}

QByteArray ReadAllBytes(QIODevice& device) {
    qint64 size = 0;
    return *ReadAllBytes(device, std::numeric_limits<qint64>::max(), size);
}

QString ReadText(QIODevice& device) {
    QByteArray bytes = ReadAllBytes(device);
    const qsizetype end = bytes.indexOf(kEndOfFile);
    if (end >= 0) bytes.truncate(end);
    return FromCodePage(bytes);
}

void OpenForReading(QFile& file, QIODevice::OpenMode extra) {
    ClearSystemError();
    if (!file.open(QIODevice::ReadOnly | extra)) {
        const int error = SystemError();
        // Windows refuses a folder as access denied.
        const int code = QFileInfo(file.fileName()).isDir() ? EISDIR : OrEio(error);
        ThrowIoError(code);
    }
}

QString ReadText(const QString& path) {
    QFile file(path);
    // Unbuffered: the file is read in one call, straight into its buffer.
    OpenForReading(file, QIODevice::Unbuffered);
    return ReadText(file);
}

void WriteAll(QIODevice& device, const QByteArray& bytes) {
    if (!device.isWritable()) ThrowIoError(EBADF);
    ClearSystemError();
    // A short count is a failure too: a file size limit, for one, cuts a
    // write short without an error flag.
    if (device.write(bytes) != bytes.size()) ThrowIoError(FailureCode(device));
}

void ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // A writable file in a folder that refuses new files is written in place:
    // the save is then not atomic, but it is possible at all.
    file.setDirectWriteFallback(true);
    ClearSystemError();
    if (!file.open(QIODevice::WriteOnly)) ThrowIoError(OrEio(SystemError()));
    // On a throw the unfinished temporary file is discarded with `file`.
    WriteAll(file, bytes);
    // A small file is still in the buffer: its bytes reach the disk only
    // here, and commit() would replace the file even if they were cut short.
    ClearSystemError();
    if (!file.flush()) ThrowIoError(OrEio(SystemError()));
    ClearSystemError();
    if (!file.commit()) ThrowIoError(OrEio(SystemError()));
}

void WriteText(QIODevice& device, const QString& text) {
    WriteAll(device, ToCodePage(text));
}

void WriteText(const QString& path, const QString& text) {
    ReplaceFile(path, ToCodePage(text));
}

namespace {

QString Joined(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + kLineBreak.size();
    QString text;
    text.reserve(size);
    for (const QString& line : lines) {
        text += line;
        text += kLineBreak;
    }
    return text;
}

}  // namespace

void WriteLines(QIODevice& device, const QStringList& lines) {
    WriteText(device, Joined(lines));
}

void WriteLines(const QString& path, const QStringList& lines) {
    WriteText(path, Joined(lines));
}

}  // namespace tabloved
