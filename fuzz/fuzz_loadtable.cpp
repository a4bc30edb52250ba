// SPDX-License-Identifier: GPL-3.0-or-later
// LoadTable on arbitrary bytes: a refused file leaves the league untouched, a
// file read keeps every invariant, and what is read saves and reads back the same.

#include "FuzzSupport.h"
#include "files/TableFile.h"
#include "files/TextLines.h"

using namespace tabloved;

namespace {

void ExpectUnchangedBesidesTable(const League& league, const League& before) {
    League expected = before;
    expected.Teams = league.Teams;
    expected.Results = league.Results;
    expected.TeamCount = league.TeamCount;
    expected.LigaName = league.LigaName;
    // The regulations, deductions and players are the table file's too.
    expected.Rules = league.Rules;
    expected.Deductions = league.Deductions;
    expected.People = league.People;
    const QString difference = LeagueDifference(league, expected);
    Expect(difference.isEmpty(), "reading a table changed something else", difference);
}

void ExpectSavedFormReadsBack(const League& league) {
    QBuffer saved;
    saved.open(QIODevice::WriteOnly);
    SaveTable(league, saved);
    saved.close();
    // Windows-1251 letters each followed by a sign («РёРЅ») are also the
    // UTF-8 of a word, which an editor's file holds: such a saved form reads
    // back as that word (or is refused for a character the code page lacks)
    // and is the one form that does not read back as saved.
    saved.open(QIODevice::ReadOnly);
    try {
        if (ReadTextOrUtf8(saved).encoding == FileEncoding::Utf8) return;
    } catch (const LeagueError&) {
        return;
    }
    saved.seek(0);
    League again = league;
    try {
        LoadTable(again, saved);
    } catch (const LeagueError& error) {
        Fail("a table read cannot be read back once saved", error.message());
    }
    const QString difference = LeagueDifference(again, league);
    Expect(difference.isEmpty(), "a table read reads back differently once saved", difference);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    static const League before = StartingLeague(false);
    const auto league =
        ReadChecked(before, data, size, [](League& l, QIODevice& d) { LoadTable(l, d); });
    // On a refusal ReadChecked has already compared the league with `before`.
    if (!league) return 0;
    ExpectUnchangedBesidesTable(*league, before);
    ExpectSavedFormReadsBack(*league);
    return 0;
}
