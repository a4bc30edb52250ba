#include "files/TextLines.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

#include "files/Cp1251.h"
#include "league/LeagueError.h"

namespace {

constexpr char kEndOfFile = 26;

[[noreturn]] void ThrowIoError(int code) {
    throw LeagueError(IoErrorText(code));
}

// The system's reason for the failure a device has just reported. Only a
// file device leaves one in errno; any other device's failure is plain EIO.
int FailureCode(const QIODevice& device) {
    const int code = errno;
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
        default:
            return QStringLiteral("I/O error %1").arg(code);
    }
}

QStringList ReadLines(QIODevice& device) {
    if (!device.isReadable()) ThrowIoError(EBADF);
    QByteArray bytes;
    char chunk[65536];
    for (;;) {
        errno = 0;
        const qint64 n = device.read(chunk, sizeof chunk);
        if (n < 0) ThrowIoError(FailureCode(device));
        if (n == 0) break;
        bytes.append(chunk, n);
    }
    const qsizetype end = bytes.indexOf(kEndOfFile);
    if (end >= 0) bytes.truncate(end);
    bytes.removeIf([](char c) { return c == '\r'; });

    QStringList lines = FromCodePage(bytes).split(u'\n');
    // The piece after the last line feed is a line only when it holds something.
    if (lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QStringList ReadLines(const QString& path) {
    QFile file(path);
    errno = 0;
    if (!file.open(QIODevice::ReadOnly)) {
        int code = errno;
        if (code == 0) code = QFileInfo(path).isDir() ? EISDIR : EIO;
        ThrowIoError(code);
    }
    return ReadLines(file);
}

namespace {

QByteArray LinesText(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return ToCodePage(text);
}

}  // namespace

void WriteLines(QIODevice& device, const QStringList& lines) {
    WriteAll(device, LinesText(lines));
}

void WriteLines(const QString& path, const QStringList& lines) {
    ReplaceFile(path, LinesText(lines));
}

void WriteAll(QIODevice& device, const QByteArray& bytes) {
    if (!device.isWritable()) ThrowIoError(EBADF);
    errno = 0;
    // A short count is a failure too: a file size limit, for one, cuts a
    // write short without an error flag.
    if (device.write(bytes) != bytes.size()) ThrowIoError(FailureCode(device));
}

void ReplaceFile(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) ThrowIoError(errno != 0 ? errno : EIO);
    // On a throw the unfinished temporary file is discarded with `file`.
    WriteAll(file, bytes);
    // A small file is still in the buffer: its bytes reach the disk only
    // here, and commit() would replace the file even if they were cut short.
    errno = 0;
    if (!file.flush()) ThrowIoError(errno != 0 ? errno : EIO);
    errno = 0;
    if (!file.commit()) ThrowIoError(errno != 0 ? errno : EIO);
}
