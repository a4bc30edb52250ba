// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>
#include <vector>

namespace tabloved {

// The text of a CSV file, whatever it holds.
//
// Encoding: UTF-16 (little or big endian) when it begins with its byte order
// mark, UTF-8 (a mark or none) when the bytes are valid UTF-8, else
// Windows-1251. Separator ";", "," or tab, whichever the header line holds
// most.

// The bytes as text in the encodings above; nothing when they are none of
// them (a NUL character, a broken UTF-16).
std::optional<QString> DecodeCsvText(const QByteArray& bytes);
// One record per line of the file (a quoted field may span lines), with the
// number of the line it starts on.
struct CsvRecord {
    int line = 0;
    QStringList fields;
};
QChar DetectSeparator(const QString& headerLine);
std::vector<CsvRecord> SplitCsvRecords(const QString& text, QChar separator);

// A date in one of the forms yyyy-MM-dd, dd.MM.yyyy, dd/MM/yyyy, dd/MM/yy
// (00-69 in the 2000s); an invalid date when none fits.
QDate ParseCsvDate(const QString& text);
// A time H:mm or H:mm:ss; midnight for an empty field, an invalid time when
// neither fits.
QTime ParseCsvTime(const QString& text);

}  // namespace tabloved
