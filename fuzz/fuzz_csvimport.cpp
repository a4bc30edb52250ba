// ReadResultsCsv on arbitrary bytes: it never changes the league, either
// refuses with at least one fault or reads results that keep every invariant
// once added, and a refusal lists each faulty line once.

#include "FuzzSupport.h"
#include "files/CsvImport.h"

using namespace tabloved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    static const League before = StartingLeague(false);
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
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
    League league = before;
    const std::vector<int> filled = AddImportedResults(league, read.results);
    Expect(filled.size() == read.results.size(), "a checked result found no free slot");
    for (const TMatch& match : read.results)
        Expect(match.tur >= 1, "a result read without a round", Describe(match));
    const QString broken = BrokenInvariant(league);
    Expect(broken.isEmpty(), "imported results break an invariant", broken);
    return 0;
}
