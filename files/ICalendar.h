// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIODevice>
#include <QString>

#include "league/League.h"

namespace tabloved {

// The calendar as an iCalendar file (RFC 5545) that phones and calendar
// programs import: UTF-8, CR LF, long lines folded, one VEVENT per fixture
// and, when asked, one per result with the score in its title: a played
// fixture is then its result, under the fixture's UID. A match at
// 00:00 is an all-day event; one with a time of day lasts two hours.

// What is written besides the fixtures, and when (the DTSTAMP of every event).
struct IcsOptions {
    bool withResults = false;
    QDateTime stamp;  // taken as UTC
};

// The file's bytes.
QByteArray CalendarIcs(const League& league, const IcsOptions& options);
void WriteCalendarIcs(const League& league, const IcsOptions& options, QIODevice& device);
// Replaces the file atomically.
void WriteCalendarIcs(const League& league, const IcsOptions& options, const QString& path);

// A TEXT value with its backslashes, semicolons, commas and line breaks
// escaped; other control characters become spaces.
QString EscapeIcsText(const QString& text);
// One content line, folded so that no line is longer than 75 octets and no
// UTF-8 character is split; every line ends in CR LF.
QByteArray FoldIcsLine(const QByteArray& line);

// Which kind of entry an event stands for: a planned fixture or a result.
enum class IcsEntry { Fixture, Result };
// The event's UID: the same for the same entry whenever the file is written
// again, so importing it again updates the event. Made from the league's
// name, the home and away team numbers and which meeting of that home and
// away pair it is (1 for the first in slot order).
QString IcsUid(const QString& ligaName, IcsEntry entry, int home, int away, int meeting);

}  // namespace tabloved
