// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <optional>
#include <vector>

namespace tabloved {

namespace {
constexpr const char* kCodePage = "windows-1251";
}

bool FitsCodePage(const QString& text) {
    // The encoder puts byte 26 in place of a character it cannot map and
    // remembers that it did. It encodes only when its result is converted.
    QStringEncoder encoder(kCodePage);
    const QByteArray encoded = encoder.encode(text);
    return !encoder.hasError();
}

namespace {

// Each byte's character as the code page's decoder gives it, or nothing when
// a byte does not decode to one UTF-16 unit. A single-byte code page decodes
// byte by byte, and looking each up costs a fraction of the decoder's own
// loop (the reading targets of bench/run.sh).
using ByteTable = std::array<char16_t, 256>;
const std::optional<ByteTable>& DecodedBytes() {
    static const std::optional<ByteTable> table = []() -> std::optional<ByteTable> {
        ByteTable decoded{};
        for (int byte = 0; byte < 256; ++byte) {
            QStringDecoder decoder(kCodePage);
            const QString text = decoder.decode(QByteArray(1, static_cast<char>(byte)));
            if (text.size() != 1) return std::nullopt;
            decoded[static_cast<size_t>(byte)] = text[0].unicode();
        }
        return decoded;
    }();
    return table;
}

// Each UTF-16 unit's byte where the encoder gives that byte back for the
// character the byte decodes to; 0 for every other unit but NUL. The pages
// and files are encoded by looking up each unit (the page and save targets
// of bench/run.sh).
const std::vector<uint8_t>& EncodedUnits() {
    static const std::vector<uint8_t> encoded = [] {
        std::vector<uint8_t> units(65536, 0);
        const std::optional<ByteTable>& table = DecodedBytes();
        if (!table) return units;
        for (size_t byte = 1; byte < 256; ++byte) {
            const char16_t unit = (*table)[byte];
            QStringEncoder encoder(kCodePage);
            const QByteArray back = encoder.encode(QString(QChar(unit)));
            if (!encoder.hasError() && back.size() == 1 &&
                static_cast<unsigned char>(back[0]) == byte)
                units[unit] = static_cast<uint8_t>(byte);
        }
        return units;
    }();
    return encoded;
}

}  // namespace

QByteArray ToCodePage(const QString& text) {
    const std::vector<uint8_t>& encoded = EncodedUnits();
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const uint8_t byte = encoded[c.unicode()];
        // A character the table does not hold (one the code page lacks, half
        // of a surrogate pair): the whole text goes through the encoder.
        if (byte == 0 && c.unicode() != 0) {
            QStringEncoder encoder(kCodePage);
            return encoder.encode(text);
        }
        *out++ = static_cast<char>(byte);
    }
    return bytes;
}

namespace {

// Whether the table gives every byte below 128 back as itself (ASCII), as
// the code page does: then runs of such bytes, the digits, dates and
// separators most of a file is, are widened without looking them up (the
// reading targets of bench/run.sh).
bool AsciiAsItself(const ByteTable& table) {
    for (size_t byte = 0; byte < 128; ++byte)
        if (table[byte] != byte) return false;
    return true;
}

constexpr size_t kRun = 16;

// A run of ASCII bytes widened as they are; the pointers never overlap,
// which lets the compiler widen the run in a few vector steps.
void WidenRun(const unsigned char* __restrict in, char16_t* __restrict out) {
    for (size_t k = 0; k < kRun; ++k) out[k] = in[k];
}

}  // namespace

QString FromCodePage(const QByteArray& bytes) {
    const std::optional<ByteTable>& table = DecodedBytes();
    if (!table) {
        QStringDecoder decoder(kCodePage);
        return decoder.decode(bytes);
    }
    static const bool asciiAsItself = AsciiAsItself(*table);
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(text.data());
    const auto* in = reinterpret_cast<const unsigned char*>(bytes.constData());
    const size_t size = static_cast<size_t>(bytes.size());
    size_t at = 0;
    if (asciiAsItself) {
        for (; at + kRun <= size; at += kRun) {
            unsigned char high = 0;
            for (size_t k = 0; k < kRun; ++k) high |= in[at + k];
            if ((high & 0x80) == 0) {
                WidenRun(in + at, out + at);
            } else {
                for (size_t k = 0; k < kRun; ++k) out[at + k] = (*table)[in[at + k]];
            }
        }
    }
    for (; at < size; ++at) out[at] = (*table)[in[at]];
    return text;
}

}  // namespace tabloved
