// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/CodePageValidator.h"

#include "files/Cp1251.h"

using namespace tabloved;

QValidator::State CodePageValidator::validate(QString& input, int&) const {
    // Control characters would break the line structure of the files (byte 26
    // even ends them), though the code page has a place for them.
    for (QChar c : input)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f) return Invalid;
    return FitsCodePage(input) ? Acceptable : Invalid;
}

QString CodePageValidator::RefusalHint() {
    return QStringLiteral(
        "Этот знак нельзя ввести: файлы лиги в кодировке Windows-1251 "
        "его не сохранят");
}
