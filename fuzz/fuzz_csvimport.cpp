// SPDX-License-Identifier: GPL-3.0-or-later
// ReadResultsCsv and ReadFixturesCsv on arbitrary bytes: they never change
// the league, either refuse with at least one fault or read matches that keep
// every invariant once added (fixtures: no pair twice in the calendar), and a
// refusal lists at most ten lines.

#include "FuzzSupport.h"
#include "files/CsvImport.h"

using namespace tabloved;

namespace {

// Takes the bytes by value because QBuffer needs a modifiable array to work on. The caller's own
// array then goes to the results reader as it came.
void ReadFixtures(QByteArray bytes) {
    // The calendar already holds the pairs 1-2, 2-3, 3-4 and 4-5, so an input can collide with a
    // fixture that was there before it.
    static const League before = StartingLeague(true);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvFixtures read;
    try {
        read = ReadFixturesCsv(before, buffer);
    } catch (const LeagueError& error) {
        // Faults in the content come back in read.faults. An exception would mean the device
        // failed, which a buffer in memory gives no cause for.
        Fail("a readable buffer was refused as unreadable", error.message());
    }
    if (!read.faults.isEmpty()) {
        Expect(read.fixtures.empty(), "a refused file still gave fixtures");
        const QString message = ImportFaultMessage(read.faults, CsvContent::Fixtures);
        // Eleven carriage returns part twelve lines, which leaves room for two lines besides the
        // ten.
        Expect(message.count(u'\r') <= 11, "the refusal lists more than ten lines", message);
        return;
    }
    League league = before;
    const std::vector<int> filled = AddImportedFixtures(league, read.fixtures);
    Expect(filled.size() == read.fixtures.size(), "a checked fixture found no free slot");
    for (const int k : filled) {
        const TMatch& match = league.Calendar[k];
        Expect(match.tur >= 1, "a fixture read without a round", Describe(match));
        // Slots count from 1, and a fixture in slot 5 is compared with slots 1 to 4. The order of
        // the teams matters: 1-2 and 2-1 are different pairs.
        for (int j = 1; j < k; ++j)
            Expect(!(league.Calendar[j].dom == match.dom && league.Calendar[j].gos == match.gos),
                   "a pair twice in the calendar", Describe(match));
    }
    const QString broken = BrokenInvariant(league);
    Expect(broken.isEmpty(), "imported fixtures break an invariant", broken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    static const League before = StartingLeague(false);
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A refusal in there only returns, so the same bytes are still tried as results.
    ReadFixtures(bytes);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    CsvImport read;
    try {
        read = ReadResultsCsv(before, buffer);
    } catch (const LeagueError& error) {
        Fail("a readable buffer was refused as unreadable", error.message());
    }
    if (!read.faults.isEmpty()) {
        Expect(read.results.empty(), "a refused file still gave results");
        const QString message = ImportFaultMessage(read.faults);
        Expect(message.count(u'\r') <= 11, "the refusal lists more than ten lines", message);
        return 0;
    }
    // Added to a copy, since the static league must be the same for the next input.
    League league = before;
    const std::vector<int> filled = AddImportedResults(league, read.results);
    Expect(filled.size() == read.results.size(), "a checked result found no free slot");
    for (const TMatch& match : read.results)
        Expect(match.tur >= 1, "a result read without a round", Describe(match));
    const QString broken = BrokenInvariant(league);
    Expect(broken.isEmpty(), "imported results break an invariant", broken);
    return 0;
}
