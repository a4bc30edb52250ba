// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>

namespace tabloved {

// The program's text files, Windows-1251.
//
// Reading: a line ends at a line feed, a carriage return is never part of a
// line, byte 26 ends the file, and a last line without a break is still read.
// Writing: every line is ended by CR LF.
//
// Input/output errors throw LeagueError naming the cause: "File not found",
// "File access denied", "Disk full", "Is a directory" and the like for the
// common causes, otherwise "I/O error <code>".

// The rest of an open device read whole, in one call where its size is
// known. The one place that reads a device to its end and names a failure:
// every reader of a whole file goes through it.
QByteArray ReadAllBytes(QIODevice& device);
// The same with a limit: nothing when the rest is larger than `limit` bytes
// (a file is then not read at all, another device is read to its end without
// keeping what passes the limit). `size` is the rest's size either way.
std::optional<QByteArray> ReadAllBytes(QIODevice& device, qint64 limit, qint64& size);

// The rest of an open device, or the whole file at path, read in one go and
// decoded once, cut at byte 26.
QString ReadText(QIODevice& device);
// The same for bytes already read whole.
QString DecodeText(QByteArray bytes);

// How the bytes of a text file were read.
enum class FileEncoding { CodePage, Utf8 };
struct FileText {
    QString text;
    FileEncoding encoding = FileEncoding::CodePage;
};
// ReadText for a file an editor may have saved in UTF-8: valid UTF-8 bytes
// that start with the UTF-8 byte order mark (dropped) or hold two letters
// past ASCII side by side are read as UTF-8; any other bytes as ReadText
// reads them (so a Windows-1251 text that happens to be valid UTF-8, such
// as «Рё», still reads as written). A UTF-8 text whose
// character has no place in Windows-1251 throws LeagueError «Строка N: …», N the character's line.
FileText ReadTextOrUtf8(QIODevice& device);
FileText ReadTextOrUtf8(const QString& path);
FileText DecodeTextOrUtf8(QByteArray bytes);

// Calls line(text, number) for each line of a text from ReadText, numbered
// from 1, carriage returns left out. The lines are views into the text; only
// a line with a carriage return inside it is copied.
//
// quick(at, end, number) is offered each line first, `at` its first
// character and `end` the text's end: it may read the whole line itself and
// return where the next line begins, or return nullptr to leave the line to
// line(). The file readers' fast path, needed for their speed targets.
template <typename Quick, typename Line>
void ForEachLine(QStringView text, Quick quick, Line line) {
    const char16_t* const chars = text.utf16();
    const char16_t* const textEnd = chars + text.size();
    const qsizetype size = text.size();
    int number = 0;
    for (qsizetype start = 0; start < size;) {
        ++number;
        if (const char16_t* next = quick(chars + start, textEnd, number)) {
            start = next - chars;
            continue;
        }
        // Qt's searches look at many characters a step, far quicker than a
        // loop over them here, even as two passes.
        const qsizetype found = text.indexOf(u'\n', start);
        const qsizetype end = found < 0 ? size : found;
        QStringView view(chars + start, end - start);
        if (view.endsWith(u'\r')) view.chop(1);
        if (view.contains(u'\r')) {
            QString copy = view.toString();
            copy.remove(u'\r');
            line(QStringView(copy), number);
        } else {
            line(view, number);
        }
        start = end + 1;
    }
}

template <typename Line>
void ForEachLine(QStringView text, Line line) {
    ForEachLine(
        text, [](const char16_t*, const char16_t*, int) -> const char16_t* { return nullptr; },
        line);
}

// The line break every written line ends with.
inline constexpr QLatin1String kLineBreak("\r\n");

// Appends a number in decimal, at least `width` digits of it (zeros in
// front), without allocating: to a QString, or to a std::string of bytes.
template <typename Text>
void AppendNumber(Text& out, int value, int width = 1) {
    constexpr bool kUtf16 = std::is_same_v<Text, QString>;
    using Char = std::conditional_t<kUtf16, char16_t, char>;
    Char digits[24];
    int n = 0;
    unsigned magnitude =
        value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    do {
        digits[23 - n++] = static_cast<Char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    for (; n < width && n < 20; ++n) digits[23 - n] = static_cast<Char>('0');
    if (value < 0) digits[23 - n++] = static_cast<Char>('-');
    if constexpr (kUtf16)
        out.append(QStringView(digits + 24 - n, n));
    else
        out.append(digits + 24 - n, static_cast<size_t>(n));
}

// A number's decimal digits, held in place, to be joined into a text with
// QStringBuilder's %: the whole text is then allocated and copied once, where
// each AppendNumber or += goes through QString::append (the pages' speed
// targets).
class DecimalText {
public:
    explicit DecimalText(int value) {
        unsigned magnitude =
            value < 0 ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
        do {
            digits_[--begin_] = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        if (value < 0) digits_[--begin_] = u'-';
    }
    QStringView view() const { return {digits_ + begin_, kSize - begin_}; }

private:
    static constexpr qsizetype kSize = 12;
    char16_t digits_[kSize];
    qsizetype begin_ = kSize;
};

// The one rule for control characters (U+0000 … U+001F and U+007F) in a
// text that a page or a calendar carries: each becomes a space, a line break
// (CR, LF or the pair CR LF) becomes `lineBreak`. Appended to `out`, the runs
// between them whole.
constexpr bool IsControlCharacter(char16_t c) {
    return c < 0x20 || c == 0x7F;
}
void AppendControlsReplaced(QString& out, QStringView text, QStringView lineBreak);
// The same with a line break a space too, as the pages have it (a page's
// lines are its own): the text itself when it holds no control character.
QString ControlsReplaced(const QString& text);

// Writes a whole text (its lines already ended) to an open device, encoded once.
void WriteText(QIODevice& device, const QString& text);
// Replaces the file at path with it, as ReplaceFile (files/FileReplace.h)
// replaces the files the user names: on any failure the previous file stays
// as it was.
void WriteText(const QString& path, const QString& text);

// The same for a list of lines, each ended by CR LF.
void WriteLines(QIODevice& device, const QStringList& lines);
void WriteLines(const QString& path, const QStringList& lines);

// The same for bytes already encoded: written whole or an error thrown.
void WriteAll(QIODevice& device, const QByteArray& bytes);

// Opens the file for reading (with the extra open flags); failing that, throws
// LeagueError naming the cause.
void OpenForReading(QFile& file, QIODevice::OpenMode extra = {});
// The named file, not yet open, opened as OpenForReading opens it and read
// whole; it stays open, for what else is asked of it.
QByteArray ReadFileBytes(QFile& file);

// The message of a system error code (errno), as the run time words it.
QString IoErrorText(int code);

// The one message of a file's fault that names the file: «<what> <path>:
// <reason>», the path in the system's separators, the reason a code's
// IoErrorText (EIO for none) or a text of its own. FileFault(«Не удалось
// записать файл», path, EACCES) is «Не удалось записать файл <path>: File
// access denied».
QString FileFault(const QString& what, const QString& path, const QString& reason);
QString FileFault(const QString& what, const QString& path, int code);

}  // namespace tabloved
