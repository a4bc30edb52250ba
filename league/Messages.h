// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace tabloved {

// The rules every message of the program follows, wherever it is made.

// The Russian word form for n: one ("тур"), few ("тура"), many ("туров").
QString RussianPlural(int n, const QString& one, const QString& few, const QString& many);

// A bad value as a message shows it: whole up to 60 characters, otherwise
// its first 60 followed by "…", so that a huge field cannot flood the box.
// A character made of two UTF-16 units is never split.
inline constexpr qsizetype kValueShown = 60;
QString ValueInMessage(QStringView value);
// The same in «», with line breaks and other control characters as spaces,
// so that the value keeps to the line of its message.
QString QuotedValue(QStringView value);

// The first `shown` lines, then «… и ещё N» for the rest.
QStringList FirstLines(const QStringList& lines, int shown);

// "Строка N: text", a fault of line N of a file.
QString LineFault(int line, const QString& text);
// A conversion error met on line N of a file: its own text as ever ("'x' is
// not a valid integer value"), then "Строка N" as its second line.
QString ConversionFault(int line, const QString& conversion);

}  // namespace tabloved
