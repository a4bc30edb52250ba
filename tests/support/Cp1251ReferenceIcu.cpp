// SPDX-License-Identifier: GPL-3.0-or-later
#include <QStringDecoder>
#include <QStringEncoder>

#include "support/Cp1251Reference.h"

namespace reference {

// Converts single characters between windows-1251 and UTF-16 with Qt's converters, making a new
// one for each call so that no state or error carries over.
QString Name() {
    return QStringLiteral("Qt's ICU codec windows-1251");
}

std::optional<char16_t> CharOf(unsigned char byte) {
    QStringDecoder decoder("windows-1251");
    const QString text = decoder.decode(QByteArray(1, static_cast<char>(byte)));
    if (!decoder.isValid() || decoder.hasError() || text.size() != 1) return std::nullopt;
    return text[0].unicode();
}

std::optional<uint8_t> ByteOf(char16_t unit) {
    QStringEncoder encoder("windows-1251");
    const QByteArray bytes = encoder.encode(QString(QChar(unit)));
    if (!encoder.isValid() || encoder.hasError() || bytes.size() != 1) return std::nullopt;
    // Where char is signed, 0xC0 is held as -64; the cast gives back 192.
    return static_cast<uint8_t>(bytes[0]);
}

}  // namespace reference
