// SPDX-License-Identifier: GPL-3.0-or-later
// ReadSheetLine on arbitrary lines: it either refuses with a message and no
// entry, or reads entries whose names are players' names and whose minutes
// are the match's, which written back as a quick line read the same; each
// name is matched against a squad without fault.

#include "FuzzSupport.h"
#include "files/Cp1251.h"
#include "league/MatchSheet.h"

using namespace tabloved;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    UseFileLocale();
    const QString line =
        FromCodePage(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    const SheetLine read = ReadSheetLine(line);
    if (!read.fault.isEmpty()) {
        Expect(read.entries.empty(), "a refused line still gave entries", line);
        return 0;
    }
    static const Players squad = [] {
        Players people;
        people.squad = {{1, 1, 0, QStringLiteral("Иванов")},
                        {2, 1, 0, QStringLiteral("Семёнов Пётр")},
                        {3, 2, 0, QStringLiteral("Иванова")}};
        return people;
    }();
    for (const SheetEntry& entry : read.entries) {
        Expect(entry.minute <= MaxMinute, "a minute past the match was read", line);
        Expect(SheetNameFault(entry.name).isEmpty(), "a name no player can have was read", line);
        Expect(!entry.secondYellow || entry.kind == EventKind::Yellow,
               "a second yellow that is no yellow card", line);
        const NameMatch match = MatchPlayerName(squad, 1, entry.name);
        Expect((match.found == NameFound::None) == match.players.empty(),
               "a name matched to no player, or unmatched to some", entry.name);
        for (const uint16_t id : match.players)
            Expect(PlayerById(squad, id) && PlayerById(squad, id)->team == 1,
                   "a name matched to another team's player", entry.name);
    }
    const QString written = SheetLineText(read.entries);
    const SheetLine again = ReadSheetLine(written);
    Expect(again.fault.isEmpty(), "entries read cannot be read back once written", again.fault);
    Expect(again.entries == read.entries, "entries read read back differently once written",
           written);
    return 0;
}
