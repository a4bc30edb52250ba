// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Cp1251.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/Cp1251Table.h"

namespace tabloved {

namespace {

// The code page is data (files/Cp1251Table.h), not Qt's codec: Qt built
// without ICU, as on Windows, has no "windows-1251", and the system's own ANSI
// code page is 1251 only on a Russian Windows.

// The byte a character the code page lacks becomes, as ICU's codec writes it.
constexpr char kSubstitute = 0x1A;

char16_t CharOf(unsigned char byte) {
    return byte < 0x80 ? char16_t{byte} : kCp1251Upper[byte - 0x80u];
}

// Each UTF-16 unit's byte; 0 for a unit the code page lacks (and for NUL,
// which is byte 0). Looked up per unit, the pages and files are encoded at a
// fraction of a codec's cost (the page and save targets of bench/run.sh).
const std::vector<uint8_t>& EncodedUnits() {
    static const std::vector<uint8_t> encoded = [] {
        std::vector<uint8_t> units(65536, 0);
        for (int byte = 1; byte < 256; ++byte)
            units[CharOf(static_cast<unsigned char>(byte))] = static_cast<uint8_t>(byte);
        return units;
    }();
    return encoded;
}

bool InCodePage(char16_t unit) {
    return unit == 0 || EncodedUnits()[unit] != 0;
}

}  // namespace

bool FitsCodePage(const QString& text) {
    for (const QChar c : text)
        if (!InCodePage(c.unicode())) return false;
    return true;
}

namespace {

// Units below 128 are ASCII, as their bytes are: runs of them, most of a page
// or a file, are narrowed without looking them up.
constexpr qsizetype kNarrowRun = 8;

// True when none of the run's eight units is past ASCII, tested as two
// 8-byte words against their high bits at once.
bool AsciiUnits(const char16_t* in) {
    static_assert(kNarrowRun * sizeof(char16_t) == 2 * sizeof(uint64_t));
    constexpr uint64_t kHighBits = 0xFF80FF80FF80FF80u;
    uint64_t first = 0;
    uint64_t second = 0;
    std::memcpy(&first, in, sizeof first);
    std::memcpy(&second, in + 4, sizeof second);
    return ((first | second) & kHighBits) == 0;
}

}  // namespace

char* EncodeCodePage(QStringView text, char* out) {
    const std::vector<uint8_t>& encoded = EncodedUnits();
    const char16_t* in = text.utf16();
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size;) {
        if (i + kNarrowRun <= size && AsciiUnits(in + i)) {
            for (qsizetype k = 0; k < kNarrowRun; ++k) out[k] = static_cast<char>(in[i + k]);
            out += kNarrowRun;
            i += kNarrowRun;
            continue;
        }
        const char16_t unit = in[i];
        if (unit == 0 || encoded[unit] != 0) {
            *out++ = static_cast<char>(encoded[unit]);
            ++i;
            continue;
        }
        // One substitute per character, as ICU's codec writes it.
        if (QChar::isHighSurrogate(unit) && i + 1 < size && QChar::isLowSurrogate(in[i + 1])) ++i;
        *out++ = kSubstitute;
        ++i;
    }
    return out;
}

QByteArray ToCodePage(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    bytes.truncate(EncodeCodePage(text, bytes.data()) - bytes.data());
    return bytes;
}

namespace {

// Bytes below 128 are ASCII: runs of them, the digits, dates and separators
// most of a file is, are widened without looking them up (the reading
// targets of bench/run.sh).
constexpr size_t kRun = 16;

// A run of ASCII bytes widened as they are; the pointers never overlap,
// which lets the compiler widen the run in a few vector steps.
void WidenRun(const unsigned char* __restrict in, char16_t* __restrict out) {
    for (size_t k = 0; k < kRun; ++k) out[k] = in[k];
}

// True when no byte of the run is past ASCII. Tested as two 8-byte words,
// each against its eight high bits at once: a byte at a time, the test
// costs more than the widening.
bool AsciiRun(const unsigned char* in) {
    static_assert(kRun == 2 * sizeof(uint64_t));
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    uint64_t first = 0;
    uint64_t second = 0;
    std::memcpy(&first, in, sizeof first);
    std::memcpy(&second, in + sizeof first, sizeof second);
    return ((first | second) & kHighBits) == 0;
}

}  // namespace

QString FromCodePage(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t size = static_cast<size_t>(bytes.size());
    size_t at = 0;
    for (; at + kRun <= size; at += kRun) {
        // Widened as ASCII first, then tested: a run with a letter in it is
        // widened again, through the table. (The other order lets the
        // compiler widen byte by byte.)
        WidenRun(in + at, out + at);
        if (!AsciiRun(in + at))
            for (size_t k = 0; k < kRun; ++k) out[at + k] = CharOf(in[at + k]);
    }
    for (; at < size; ++at) out[at] = CharOf(in[at]);
    return text;
}

}  // namespace tabloved
