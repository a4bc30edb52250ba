// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Messages.h"

#include <cstdlib>

namespace tabloved {

// Builds the pieces that messages are put together from: word forms, shortened values, cut lists
// and faults with a line number. Each function works from its arguments alone.
QString RussianPlural(int n, const QString& one, const QString& few, const QString& many) {
    const int lastTwo = std::abs(n) % 100;
    const int last = lastTwo % 10;
    // The teens are tested before the last digit: 12 ends in 2 but takes `many`, while 22 takes
    // `few`.
    if (lastTwo >= 11 && lastTwo <= 14) return many;
    if (last == 1) return one;
    if (last >= 2 && last <= 4) return few;
    return many;
}

QString ValueInMessage(QStringView value) {
    if (value.size() <= kValueShown) return value.toString();
    qsizetype cut = kValueShown;
    // Never split a character made of two UTF-16 units.
    if (value[cut - 1].isHighSurrogate()) --cut;
    return value.left(cut).toString() + u'…';
}

QString QuotedValue(QStringView value) {
    QString flat = value.toString();
    for (QChar& c : flat)
        if (c.unicode() < 0x20) c = u' ';
    return QStringLiteral("«") + ValueInMessage(flat) + QStringLiteral("»");
}

QStringList FirstLines(const QStringList& lines, int shown) {
    QStringList first = lines.mid(0, shown);
    if (lines.size() > shown) first.append(QStringLiteral("… и ещё %1").arg(lines.size() - shown));
    return first;
}

QString LineFault(int line, const QString& text) {
    // One arg call fills both places at once, so a "%1" inside `text` is kept as it stands.
    return QStringLiteral("Строка %1: %2").arg(QString::number(line), text);
}

QString ConversionFault(int line, const QString& conversion) {
    return conversion + u'\r' + QStringLiteral("Строка ") + QString::number(line);
}

}  // namespace tabloved
