// SPDX-License-Identifier: GPL-3.0-or-later
// What a command needs before it runs: one member per check, each saying its
// own text once. A command starts with `if (!HasLeague()) return;`.

#include "league/League.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

void TForm1::SayNoLeague() {
    platform_.message(this, QStringLiteral("Сначала создайте или откройте таблицу"),
                      Platform::Buttons::Ok);
}

bool TForm1::HasLeague() {
    if (LeagueExists(league_)) return true;
    SayNoLeague();
    return false;
}

bool TForm1::HasCompleteLeague() {
    if (LeagueComplete(league_)) return true;
    SayNoLeague();
    return false;
}

bool TForm1::HasCreatedTable() {
    if (LeagueComplete(league_)) return true;
    // The typo is the program's own, kept as its users know it.
    Warn(QStringLiteral("Сначало создайте таблицу"));
    return false;
}

bool TForm1::HasTableFile() {
    if (!league_.TableFile.isEmpty()) return true;
    Warn(QStringLiteral("Сначало откройте или сохраните таблицу"));
    return false;
}

bool TForm1::HasSavedTable() {
    if (!league_.TableFile.isEmpty()) return true;
    // «Новый календарь» has always spelt it right, unlike «Открыть календарь».
    Warn(QStringLiteral("Сначала откройте или сохраните таблицу"));
    return false;
}

bool TForm1::HasCalendarList() {
    if (CalendarListed()) return true;
    Warn(QStringLiteral("Сначала создайте календарь"));
    return false;
}

QString TForm1::NoFixturesText() {
    return QStringLiteral("В календаре нет матчей");
}

bool TForm1::HasListedFixtures() {
    if (CalendarListed()) return true;
    Warn(NoFixturesText());
    return false;
}

bool TForm1::HasPlayers() {
    if (!league_.People.squad.empty()) return true;
    Warn(
        QStringLiteral("В составах команд нет игроков: сначала внесите их в «Правка» → "
                       "«Составы команд…»"));
    return false;
}
