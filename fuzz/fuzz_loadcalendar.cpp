// SPDX-License-Identifier: GPL-3.0-or-later
// LoadCalendar on arbitrary bytes into a league of five teams: a refused file
// leaves the league untouched, a file read keeps every invariant, and what is
// read saves and reads back the same.

#include "FuzzSupport.h"
#include "files/CalendarFile.h"

using namespace tabloved;

namespace {

void ExpectOnlyCalendarChanged(const League& league, const League& before) {
    League expected = before;
    expected.Calendar = league.Calendar;
    const QString difference = LeagueDifference(league, expected);
    Expect(difference.isEmpty(), "reading a calendar changed something else", difference);
}

void ExpectSavedFormReadsBack(const League& league) {
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    SaveCalendar(league, saved);
    saved.close();
    saved.open(QIODevice::ReadOnly);
    League again = league;
    try {
        LoadCalendar(again, saved);
    } catch (const LeagueError& error) {
        Fail("a calendar read cannot be read back once saved", error.message());
    }
    const QString difference = LeagueDifference(again, league);
    Expect(difference.isEmpty(), "a calendar read reads back differently once saved", difference);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    static const League before = StartingLeague(true);
    const auto league =
        ReadChecked(before, data, size, [](League& l, QIODevice& d) { LoadCalendar(l, d); });
    if (!league) return 0;
    ExpectOnlyCalendarChanged(*league, before);
    ExpectSavedFormReadsBack(*league);
    return 0;
}
