#include "files/Cp1251.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

QString FromCodePage(const QByteArray& bytes) {
    QStringDecoder decoder(kCodePage);
    return decoder.decode(bytes);
}

}  // namespace tabloved
