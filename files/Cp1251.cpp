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

QString FromCodePage(const QByteArray& bytes) {
    const std::optional<ByteTable>& table = DecodedBytes();
    if (!table) {
        QStringDecoder decoder(kCodePage);
        return decoder.decode(bytes);
    }
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char byte : bytes) *out++ = QChar((*table)[static_cast<unsigned char>(byte)]);
    return text;
}

}  // namespace tabloved
