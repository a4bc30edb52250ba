#include "files/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <array>
#include <optional>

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

QByteArray ToCodePage(const QString& text) {
    QStringEncoder encoder(kCodePage);
    return encoder.encode(text);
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

}  // namespace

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
