// SPDX-License-Identifier: GPL-3.0-or-later
// LineToMatch on arbitrary line bodies: it either refuses with a conversion
// error or fills the match, and the match it read is written and read back
// the same.

#include "FuzzSupport.h"
#include "files/Cp1251.h"
#include "files/MatchLine.h"

using namespace tabloved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    const QString body =
        FromCodePage(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    TMatch match;
    try {
        LineToMatch(body, match);
    } catch (const LeagueError&) {
        return 0;
    }
    const QString line = MatchToLine(match) + u',';
    TMatch again;
    try {
        LineToMatch(line, again);
    } catch (const LeagueError& error) {
        Fail("a match read cannot be read back once written", error.message() + u' ' + line);
    }
    Expect(again == match, "a match read reads back differently once written", line);
    return 0;
}
