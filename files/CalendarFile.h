// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include "files/FileGuard.h"
#include "league/League.h"

namespace tabloved {

// The calendar file (.fkl): result lines only, in the form of the table file.

void SaveCalendar(const League& league, QIODevice& device);
// Atomic; then CalendarFile := path, and the file holds fixtures only.
void SaveCalendar(League& league, const QString& path);

// Reads a whole calendar file and, only when every line is sound (at most
// 736 fixtures, team numbers of the open league, home and away different),
// replaces the calendar. A file that holds lines but no fixture among them
// is refused; an empty file is an empty calendar. A refused or failing read
// throws LeagueError and changes nothing.
void LoadCalendar(League& league, QIODevice& device);
// The same from path; CalendarFile := path on success, and
// CalendarFileHoldsMore tells whether it held lines other than fixtures (a
// table file read as a calendar).
void LoadCalendar(League& league, const QString& path);
// The same, `read` given the fingerprint of the bytes loaded.
void LoadCalendar(League& league, const QString& path, FileFingerprint& read);

}  // namespace tabloved
