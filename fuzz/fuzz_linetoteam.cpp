// SPDX-License-Identifier: GPL-3.0-or-later
// LineToTeam on arbitrary line bodies: it either refuses with a conversion
// error or fills only the stored fields, texts cut to 50 characters, and the
// team it read is written and read back the same.

#include "FuzzSupport.h"
#include "files/Cp1251.h"
#include "files/TableFile.h"

using namespace tabloved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    const QString body =
        FromCodePage(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    TTeam team;
    try {
        LineToTeam(body, team);
    } catch (const LeagueError&) {
        return 0;
    }
    Expect(team.name.size() <= MaxTextLength && team.city.size() <= MaxTextLength &&
               team.country.size() <= MaxTextLength,
           "a text longer than 50 characters was stored", body);
    TTeam computed = team;
    computed.name.clear();
    computed.city.clear();
    computed.country.clear();
    computed.base_win = computed.base_dr = computed.base_lost = 0;
    computed.base_winball = computed.base_lostball = 0;
    Expect(computed == TTeam{}, "a field that is not stored in files was set", body);

    TTeam again;
    try {
        LineToTeam(TeamToLine(team), again);
    } catch (const LeagueError& error) {
        Fail("a team read cannot be read back once written", error.message());
    }
    Expect(again == team, "a team read reads back differently once written", TeamToLine(team));
    return 0;
}
