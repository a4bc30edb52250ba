// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include "league/League.h"

namespace tabloved {

// The standings and the results as CSV for spreadsheets: UTF-8 with a byte
// order mark, fields separated by ";", CR LF line ends, a field quoted (its
// quotes doubled) when it holds ";", a quote or a line break.

// One field as written.
QString CsvField(const QString& text);
// A text the user typed (a team's name, city, country), with an apostrophe
// put before one that begins with "=", "+", "-", "@", a tab or a carriage
// return, so that a spreadsheet takes it as text and not as a formula. The
// import drops that apostrophe again.
QString FormulaSafe(const QString& text);

// "Место;Команда;Город;Страна;И;В;Н;П;Забито;Пропущено;Очки", then one row
// per team in use in order of places, the figures as the grid shows them
// but for a negative one's minus, the ASCII "-" a spreadsheet reads as a number.
QStringList TableCsvLines(const League& league);
// "Дата;Тур;Хозяева;Гости;Голы хозяев;Голы гостей", then the results in slot
// order, dates as yyyy-MM-dd.
QStringList ResultsCsvLines(const League& league);
// The results' events, the second file beside the results:
// "Результат;Дата;Тур;Команда;Игрок;Событие;Минута", then one row per event
// in the results' slot order, as entered within a result. The result is its
// row among the results file's rows (1 for the first); the team is the
// player's; the kind «гол», «пенальти», «автогол», «ЖК» or «КК»; the minute
// empty when not known. Only the header for a league without events.
QStringList EventsCsvLines(const League& league);

// The lines as the file's bytes.
QByteArray CsvBytes(const QStringList& lines);

void WriteTableCsv(const League& league, QIODevice& device);
void WriteResultsCsv(const League& league, QIODevice& device);
void WriteEventsCsv(const League& league, QIODevice& device);
// Replace the file at path atomically.
void WriteTableCsv(const League& league, const QString& path);
void WriteResultsCsv(const League& league, const QString& path);
void WriteEventsCsv(const League& league, const QString& path);

}  // namespace tabloved
