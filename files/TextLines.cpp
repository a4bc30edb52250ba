// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TextLines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <algorithm>
#include <cerrno>
#include <limits>

#include "files/Cp1251.h"
#include "files/FileReplace.h"
#include "files/SystemError.h"
#include "league/LeagueError.h"
#include "league/Messages.h"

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

void AppendControlsReplaced(QString& out, QStringView text, QStringView lineBreak) {
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (!IsControlCharacter(c)) continue;
        out += text.sliced(plain, i - plain);
        if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += lineBreak;
        } else {
            out += u' ';
        }
        plain = i + 1;
    }
    out += text.sliced(plain);
}

QString ControlsReplaced(const QString& text) {
    const auto control = std::find_if(text.cbegin(), text.cend(),
                                      [](QChar c) { return IsControlCharacter(c.unicode()); });
    if (control == text.cend()) return text;
    QString replaced;
    replaced.reserve(text.size());
    AppendControlsReplaced(replaced, text, u" ");
    return replaced;
}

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

QString FileFault(const QString& what, const QString& path, const QString& reason) {
    return QStringLiteral("%1 %2: %3").arg(what, QDir::toNativeSeparators(path), reason);
}

QString FileFault(const QString& what, const QString& path, int code) {
    return FileFault(what, path, IoErrorText(OrEio(code)));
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
    return DecodeText(ReadAllBytes(device));
}

QString DecodeText(QByteArray bytes) {
    const qsizetype end = bytes.indexOf(kEndOfFile);
    if (end >= 0) bytes.truncate(end);
    return FromCodePage(bytes);
}

namespace {

// True when the bytes hold a byte past ASCII and every such byte belongs to
// a well-formed UTF-8 sequence. Stops at the first fault: a Windows-1251
// text fails at its first letters.
bool LooksLikeUtf8(const QByteArray& bytes) {
    const auto* at = reinterpret_cast<const unsigned char*>(bytes.constData());
    const auto* const end = at + bytes.size();
    bool beyondAscii = false;
    while (at < end) {
        const unsigned char lead = *at++;
        if (lead < 0x80) continue;
        beyondAscii = true;
        int more = 0;
        if (lead >= 0xC2 && lead <= 0xDF)
            more = 1;
        else if (lead >= 0xE0 && lead <= 0xEF)
            more = 2;
        else if (lead >= 0xF0 && lead <= 0xF4)
            more = 3;
        else
            return false;
        if (end - at < more) return false;
        for (int i = 0; i < more; ++i)
            if ((*at++ & 0xC0) != 0x80) return false;
    }
    return beyondAscii;
}

// True when two letters beyond ASCII stand side by side: a word of UTF-8
// text. A Windows-1251 text is valid UTF-8 only when each of its letters is
// followed by a sign (as in «Рё»), which decodes to lone letters.
bool HoldsAWordBeyondAscii(const QString& text) {
    bool previous = false;
    for (const QChar c : text) {
        const bool letter = c.unicode() > 0x7F && c.isLetter();
        if (letter && previous) return true;
        previous = letter;
    }
    return false;
}

// The first line (numbered from 1) holding a character the code page lacks.
void CheckFitsCodePage(const QString& text) {
    if (FitsCodePage(text)) return;
    int number = 0;
    for (QStringView line : QStringView(text).split(u'\n')) {
        ++number;
        if (FitsCodePage(line.toString())) continue;
        QString sign;
        for (qsizetype i = 0; i < line.size(); i += sign.size()) {
            const qsizetype size = line[i].isHighSurrogate() && i + 1 < line.size() ? 2 : 1;
            sign = line.mid(i, size).toString();
            if (!FitsCodePage(sign)) break;
        }
        throw LeagueError(LineFault(
            number, QStringLiteral("знака %1 нет в кодировке Windows-1251, в которой программа "
                                   "сохраняет таблицы.")
                        .arg(QuotedValue(sign))));
    }
}

}  // namespace

FileText ReadTextOrUtf8(QIODevice& device) {
    return DecodeTextOrUtf8(ReadAllBytes(device));
}

FileText DecodeTextOrUtf8(QByteArray bytes) {
    const qsizetype end = bytes.indexOf(kEndOfFile);
    if (end >= 0) bytes.truncate(end);
    const bool marked = bytes.startsWith("\xEF\xBB\xBF");
    if (!marked && !LooksLikeUtf8(bytes)) return {FromCodePage(bytes), FileEncoding::CodePage};
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(QByteArrayView(bytes).sliced(marked ? 3 : 0));
    // Overlong forms and surrogates pass the quick look; bytes the decoder
    // refuses, even after a mark, are read as they always were.
    if (utf8.hasError() || (!marked && !HoldsAWordBeyondAscii(text)))
        return {FromCodePage(bytes), FileEncoding::CodePage};
    CheckFitsCodePage(text);
    return {std::move(text), FileEncoding::Utf8};
}

FileText ReadTextOrUtf8(const QString& path) {
    QFile file(path);
    return DecodeTextOrUtf8(ReadFileBytes(file));
}

QByteArray ReadFileBytes(QFile& file) {
    // Unbuffered: the file is read in one call, straight into its buffer.
    OpenForReading(file, QIODevice::Unbuffered);
    return ReadAllBytes(file);
}

void OpenForReading(QFile& file, QIODevice::OpenMode extra) {
    ClearSystemError();
    if (!file.open(QIODevice::ReadOnly | extra)) {
        const int error = OrEio(SystemError());
        ThrowIoError(FolderOrReason(QFileInfo(file.fileName()).isDir(), error));
    }
}

void WriteAll(QIODevice& device, const QByteArray& bytes) {
    if (!device.isWritable()) ThrowIoError(EBADF);
    ClearSystemError();
    // A short count is a failure too: a file size limit, for one, cuts a
    // write short without an error flag.
    if (device.write(bytes) != bytes.size()) ThrowIoError(FailureCode(device));
}

void WriteText(QIODevice& device, const QString& text) {
    WriteAll(device, ToCodePage(text));
}

void WriteText(const QString& path, const QString& text) {
    ReplaceFile(path, ToCodePage(text));
}

namespace {

// The lines, each ended by CR LF, encoded straight into one buffer rather
// than joined into a text first (the page targets of bench/run.sh).
QByteArray CodePageLines(const QStringList& lines) {
    qsizetype size = 0;
    for (const QString& line : lines) size += line.size() + 2;
    QByteArray bytes(size, Qt::Uninitialized);
    char* out = bytes.data();
    for (const QString& line : lines) {
        out = EncodeCodePage(line, out);
        *out++ = '\r';
        *out++ = '\n';
    }
    bytes.truncate(out - bytes.data());
    return bytes;
}

}  // namespace

void WriteLines(QIODevice& device, const QStringList& lines) {
    WriteAll(device, CodePageLines(lines));
}

void WriteLines(const QString& path, const QStringList& lines) {
    ReplaceFile(path, CodePageLines(lines));
}

}  // namespace tabloved
