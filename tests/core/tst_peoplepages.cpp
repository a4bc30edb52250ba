// SPDX-License-Identifier: GPL-3.0-or-later
// The players' pages: the scorers, the discipline and the suspensions, as
// the «Отчёт» menu writes them and as the site shows them; the suspended
// players on the round sheet; the results' events as CSV. A league without
// players writes every existing page as before (the references of
// tst_views, tst_reports and tst_site hold them).

#include <QBuffer>
#include <QRegularExpression>
#include <QtTest>
#include <functional>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/LeagueSite.h"
#include "files/PeoplePages.h"
#include "files/RoundSheetPage.h"
#include "league/Discipline.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/InventedPlayers.h"
#include "support/PageReaders.h"
#include "support/SeasonLeague.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// A fixed moment in UTC, so the site's bytes depend neither on the clock nor on the machine's time
// zone.
const QDateTime kChanged(QDate(2027, 3, 14), QTime(9, 30), Qt::UTC);

// The result is its number in Results, counted from 1, the player is the id from the squad, and
// minute 0 stands for an unknown minute. The casts are needed because braces refuse to narrow an
// int that is not a constant.
MatchEvent Event(int result, int player, EventKind kind, int minute) {
    return {static_cast<uint16_t>(result), static_cast<uint16_t>(player), kind,
            static_cast<uint8_t>(minute)};
}

// Four teams whose names need escaping, four rounds played, the calendar's
// fourth round half played and its fifth to play; six players with goals
// (two level on three, an own goal, penalties, a goal of unknown minute) and
// cards: Кузнецов's third yellow card in the last round, Петров's red card
// there, Смирнов's second yellow served in round 3, and a ban by hand for
// Орлов from before round 4.
League PeopleLeague() {
    // The quotes, ampersand and angle brackets in the names show whether a page escapes them.
    // Seven results stand against ten fixtures: the round 4 match of teams 4 and 3 and both
    // matches of round 5 are still to play, and the suspensions look there for a next fixture.
    League league = TestLeague(
        {.name = QStringLiteral("Лига \"Север\" & <Юг>"),
         .teams = TeamsNamed({QStringLiteral("Зенит"), QStringLiteral("Спартак & Ко"),
                              QStringLiteral("<Торпедо>"), QStringLiteral("Динамо")}),
         .entered = true,
         .results = {Match("04.04.2026", 1, 1, 2, 0, 1), Match("04.04.2026", 1, 3, 4, 2, 2),
                     Match("11.04.2026", 2, 2, 3, 1, 1), Match("11.04.2026", 2, 4, 1, 0, 2),
                     Match("18.04.2026", 3, 1, 3, 1, 1), Match("18.04.2026", 3, 2, 4, 3, 0),
                     Match("25.04.2026", 4, 2, 1, 2, 2)},
         .fixtures = {Match("04.04.2026", 1, 1, 2, 0, 0), Match("04.04.2026", 1, 3, 4, 0, 0),
                      Match("11.04.2026", 2, 2, 3, 0, 0), Match("11.04.2026", 2, 4, 1, 0, 0),
                      Match("18.04.2026", 3, 1, 3, 0, 0), Match("18.04.2026", 3, 2, 4, 0, 0),
                      Match("25.04.2026", 4, 2, 1, 0, 0), Match("25.04.2026", 4, 4, 3, 0, 0),
                      Match("02.05.2026", 5, 3, 2, 0, 0), Match("02.05.2026", 5, 1, 4, 0, 0)}});
    // Each entry starts with the player's id and his team's number. The ids run from 1 and the
    // vector from 0, so player 4 is squad[3].
    league.People.squad = {
        {1, 1, 9, QStringLiteral("Иванов")},  {2, 1, 10, QStringLiteral("Петров")},
        {3, 2, 7, QStringLiteral("Сидоров")}, {4, 2, 0, QStringLiteral("Кузнецов <К>")},
        {5, 3, 1, QStringLiteral("Орлов")},   {6, 4, 5, QStringLiteral("Смирнов")}};
    using enum EventKind;
    // The goals agree with the scores: result 2 ended 2:2, with Орлов's goal and penalty for team
    // 3, and Смирнов's goal and Орлов's own goal for team 4. A second yellow card is entered as a
    // yellow and a red in the same minute, as for player 6 in result 4. Changing an event moves
    // the scorers, the cards, the suspensions, the CSV lines and the reference pages at once.
    league.People.events = {
        Event(1, 3, Goal, 55),    Event(1, 4, Yellow, 30),  Event(2, 5, Goal, 10),
        Event(2, 5, Penalty, 20), Event(2, 6, Goal, 50),    Event(2, 5, OwnGoal, 70),
        Event(3, 4, Yellow, 12),  Event(3, 3, Goal, 40),    Event(3, 5, Goal, 0),
        Event(4, 1, Goal, 15),    Event(4, 2, Goal, 80),    Event(4, 6, Yellow, 60),
        Event(4, 6, Yellow, 75),  Event(4, 6, Red, 75),     Event(5, 1, Goal, 33),
        Event(6, 3, Goal, 5),     Event(6, 3, Penalty, 50), Event(6, 3, Goal, 88),
        Event(7, 3, Goal, 10),    Event(7, 4, Goal, 77),    Event(7, 1, Goal, 30),
        Event(7, 2, Penalty, 90), Event(7, 4, Yellow, 60),  Event(7, 2, Red, 90)};
    // The ban is for two matches and dated the day before round 4. Team 3 has played nothing
    // since, so both matches are still left.
    league.People.bans = {
        {5, 2, StrToDate(QStringLiteral("24.04.2026")), QStringLiteral("неспортивное поведение")}};
    ComputeStandings(league);
    return league;
}

using Writer = void (*)(const League&, QIODevice&);

// Writes a page into memory and decodes it from the code page the reports are written in. The
// writers also have overloads taking a path; the Writer type picks the one taking a device.
QString PageText(Writer write, const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(league, buffer);
    return FromCodePage(buffer.data());
}

// The rows of a page's tables, each as its cells' texts joined by "|".
QStringList Rows(const QString& html) {
    QStringList rows;
    // Matches only a bare <tr> whose row stands on one line, since the dot does not match a line
    // break. Rows with a class, such as "out" or "goals", are left out, and tests that need them
    // search the page's text.
    static const QRegularExpression row(QStringLiteral("<tr>(.*?)</tr>"));
    static const QRegularExpression cell(QStringLiteral("<t[dh][^>]*>(.*?)</t[dh]>"));
    for (const QRegularExpressionMatch& r : row.globalMatch(html)) {
        QStringList cells;
        // Tags inside a cell are removed but entities are not decoded, so the expected rows hold
        // &amp; and &lt; and check the escaping as well.
        for (const QRegularExpressionMatch& c : cell.globalMatch(r.captured(1)))
            cells.append(c.captured(1).remove(QRegularExpression(QStringLiteral("<[^>]*>"))));
        rows.append(cells.join(u'|'));
    }
    return rows;
}

// The site's season, its players invented, and a name of 49 characters.
const League& PlayedSeason() {
    // Built at the first call and shared by the tests after that. It is handed out as const; a
    // test that needs changes takes a copy.
    static const League league = [] {
        League season = SeasonLeague(20, 30);
        AddInventedPlayers(season, 8);
        season.People.squad[0].name =
            QStringLiteral("Александр Константинович Верхнеднепровский-Младший");
        // The name above has 50 characters, so this takes off its last letter.
        season.People.squad[0].name.truncate(49);
        // Two bans set by hand after the last round, so the lists hold a suspension.
        season.People.bans = {
            {3, 2, season.Results[UsedSlots(season.Results)].date, {}},
            {20, 1, season.Results[UsedSlots(season.Results)].date, QStringLiteral("решение КДК")}};
        return season;
    }();
    return league;
}

// The page readers take longer on a loaded machine than a site test's one page.
constexpr int kReaderTimeout = 240000;

}  // namespace

// initTestCase publishes the season's site once, and the site tests then read those files from
// site_. The report and CSV tests build their own PeopleLeague each time and may change it freely.
class TestPeoplePages : public FileTestCase {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY(SetUpFiles());
        // Adds read and enter rights for group and others to those the folder already has, so a
        // page reader that runs as another user can get into it.
        QFile::setPermissions(dir_.path(), QFile::permissions(dir_.path()) |
                                               QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                               QFileDevice::ReadOther | QFileDevice::ExeOther);
        site_ = TempPath(QStringLiteral("site"));
        // The pages are made in memory by SiteFiles and written by PublishSite. This must come
        // before any test that reads site_.
        PublishSite(SiteFiles(PlayedSeason(), {false, kChanged}), site_);
    }

    // --- The reports -----------------------------------------------------------

    void pagesMatchTheirReferences_data() {
        QTest::addColumn<QString>("reference");
        QTest::newRow("scorers") << QStringLiteral("view_scorers.html");
        QTest::newRow("discipline") << QStringLiteral("view_discipline.html");
        QTest::newRow("suspensions") << QStringLiteral("view_suspensions.html");
        // The round sheet of round 5, its suspended players under their fixtures.
        QTest::newRow("round sheet") << QStringLiteral("view_roundsheet_players.html");
    }
    void pagesMatchTheirReferences() {
        QFETCH(QString, reference);
        const League league = PeopleLeague();
        // The page is written under its reference's name, which also chooses the writer: a name
        // none of the three branches knows goes to the round sheet, so a new row needs its own
        // branch.
        const QString path = TempPath(reference);
        if (reference == QStringLiteral("view_scorers.html"))
            WriteScorersHtml(league, path);
        else if (reference == QStringLiteral("view_discipline.html"))
            WriteDisciplineHtml(league, path);
        else if (reference == QStringLiteral("view_suspensions.html"))
            WriteSuspensionsHtml(league, path);
        else
            WriteRoundSheetHtml(league, 5, path);
        // Compares bytes, not text, so the encoding and the line endings must match the reference
        // too.
        QCOMPARE(ReadBytes(path), ReadBytes(DataFile(reference)));
    }

    // Level players share a place and are listed by name; an own goal is
    // nobody's; each row's player is of the team it names.
    void scorersListPlacesPlayersTeamsGoalsAndPenalties() {
        const QStringList rows = Rows(PageText(&WriteScorersHtml, PeopleLeague()));
        // The two players on three goals share place 2, and the next one is 4th because three
        // stand above him. Орлов has 3, not 4: his goals in results 2 and 3 and his penalty count,
        // his own goal does not. The penalties in the last column are part of the goals before it.
        QCOMPARE(rows, (QStringList{"1|Сидоров|Спартак &amp; Ко|6|1", "2|Иванов|Зенит|3|0",
                                    "2|Орлов|&lt;Торпедо&gt;|3|1", "4|Петров|Зенит|2|1",
                                    "5|Кузнецов &lt;К&gt;|Спартак &amp; Ко|1|0",
                                    "5|Смирнов|Динамо|1|0"}));
    }

    // Who is out after round 4, for how many matches, why, and the team's
    // next fixture from the calendar (Торпедо's is still in round 4).
    void suspensionsNameTheMatchesLeftTheCauseAndTheTeamsNextFixture() {
        // Смирнов is missing because he sat out round 3 for his red card of round 2. Зенит and
        // Спартак have played round 4, so their next fixtures are in round 5. The rows follow the
        // teams' names, and "<" sorts before the letters, which puts <Торпедо> first.
        const QStringList rows = Rows(PageText(&WriteSuspensionsHtml, PeopleLeague()));
        QCOMPARE(
            rows,
            (QStringList{"Орлов|&lt;Торпедо&gt;|2 матча|неспортивное поведение|25.04.2026, 4 тур: "
                         "Динамо — &lt;Торпедо&gt;",
                         "Петров|Зенит|1 матч|красная карточка|02.05.2026, 5 тур: Зенит — Динамо",
                         "Кузнецов &lt;К&gt;|Спартак &amp; Ко|1 матч|жёлтые карточки|02.05.2026, 5 "
                         "тур: &lt;Торпедо&gt; — Спартак &amp; Ко"}));
    }

    // The help's worked example («Игроки и дисквалификации»): the same league
    // under plain names, its scorers and who is out after round 4, and the
    // round sheet of round 5.
    void theHelpsWorkedExampleIsWhatThePagesShow() {
        League league = PeopleLeague();
        const char* names[] = {"Зенит", "Спартак", "Торпедо", "Динамо"};
        // Teams are numbered from 1, the array from 0. Without its bracket Торпедо sorts last, so
        // Орлов's row moves from the top of the suspensions to the bottom.
        for (int k = 1; k <= 4; ++k) league.Teams[k].name = QString::fromUtf8(names[k - 1]);
        league.People.squad[3].name = QStringLiteral("Кузнецов");
        QCOMPARE(
            Rows(PageText(&WriteScorersHtml, league)),
            (QStringList{"1|Сидоров|Спартак|6|1", "2|Иванов|Зенит|3|0", "2|Орлов|Торпедо|3|1",
                         "4|Петров|Зенит|2|1", "5|Кузнецов|Спартак|1|0", "5|Смирнов|Динамо|1|0"}));
        QCOMPARE(
            Rows(PageText(&WriteSuspensionsHtml, league)),
            (QStringList{"Петров|Зенит|1 матч|красная карточка|02.05.2026, 5 тур: Зенит — Динамо",
                         "Кузнецов|Спартак|1 матч|жёлтые карточки|02.05.2026, 5 тур: Торпедо — "
                         "Спартак",
                         "Орлов|Торпедо|2 матча|неспортивное поведение|25.04.2026, 4 тур: Динамо — "
                         "Торпедо"}));
        // The round sheet also takes a round number, so it does not fit the Writer type and is
        // written to a buffer here instead of through PageText.
        QBuffer sheet;
        sheet.open(QIODevice::WriteOnly);
        WriteRoundSheetHtml(league, 5, sheet);
        const QString html = FromCodePage(sheet.data());
        // The row under Торпедо — Спартак names the home side's absent player on the left and the
        // away side's on the right. Орлов still misses round 5: his first match out is the
        // unplayed one of round 4, his second is this one.
        QVERIFY(
            html.contains(QStringLiteral("<tr class=\"out\"><td></td><td class=\"name\">Не "
                                         "играют: Орлов</td><td class=\"name\">Не играют: "
                                         "Кузнецов</td><td colspan=\"4\"></td></tr>")));
        // Динамо has nobody suspended, so the away cell is there but empty.
        QVERIFY(
            html.contains(QStringLiteral("<tr class=\"out\"><td></td><td class=\"name\">Не "
                                         "играют: Петров</td><td class=\"name\"></td>")));
    }

    // The players' cards (a second yellow as such), then every team's
    // fair-play points, the fewest first.
    void disciplineListsThePlayersCardsAndTheTeamsFairPlayPoints() {
        const League league = PeopleLeague();
        const QString html = PageText(&WriteDisciplineHtml, league);
        QVERIFY(html.contains(QStringLiteral("<caption>Карточки игроков</caption>")));
        QVERIFY(html.contains(QStringLiteral("<caption>Честная игра команд</caption>")));
        const QStringList rows = Rows(html);
        // The page has two tables, and a team's row is told from a player's by its five cells,
        // that is, four separators.
        QStringList teams;
        for (const QString& row : rows)
            if (row.count(u'|') == 4) teams.append(row);
        QCOMPARE(teams.size(), 4);
        // Each team's points are the core's, in rising order.
        int last = -1;
        // The points are the last cell. Starting from -1 lets the first team have 0, and equal
        // points may follow each other.
        for (const QString& row : teams) {
            const int points = row.section(u'|', -1).toInt();
            QVERIFY2(points >= last, qPrintable(row));
            last = points;
        }
        QVERIFY(teams.contains(QStringLiteral("&lt;Торпедо&gt;|0|0|0|0")));
        // The three yellow cards are Кузнецов's. The points come from TeamFairPlayPoints, so the
        // test checks that the page shows the core's figure and does not fix the scale itself.
        QVERIFY(teams.contains(
            QStringLiteral("Спартак &amp; Ко|3|0|0|%1").arg(TeamFairPlayPoints(league, 2))));
        // Together the tables hold one row for each entry of Cards and one for each of the four
        // teams.
        QCOMPARE(rows.size(), static_cast<qsizetype>(Cards(league).size()) + 4);
    }

    void pagesSayTheFilterAndCountOnlyWhatItCounts() {
        League league = PeopleLeague();
        league.FilterMode = FilterBy::Round;
        league.MaxTur = 2;
        // The filter has changed since PeopleLeague computed the standings, so they are computed
        // again before a page is written.
        ComputeStandings(league);
        const QString caption = QStringLiteral(
            "<p class=\"filter\">Фильтр по туру: учтены туры по 2-й включительно</p>");
        // Each writer is converted to Writer because the address of an overloaded function has no
        // type of its own in this list. Splitting at the line ends makes the caption match a whole
        // line, not a part of one.
        for (const Writer write : {Writer(&WriteScorersHtml), Writer(&WriteDisciplineHtml),
                                   Writer(&WriteSuspensionsHtml)})
            QVERIFY(PageText(write, league).split(QStringLiteral("\r\n")).contains(caption));
        const QStringList rows = Rows(PageText(&WriteScorersHtml, league));
        // Up to round 2 only results 1 to 4 count. Орлов already has his three goals there, while
        // Сидоров has two, in results 1 and 3, so the order of the full list is turned round.
        QCOMPARE(rows.first(), QStringLiteral("1|Орлов|&lt;Торпедо&gt;|3|1"));
        QVERIFY(rows.contains(QStringLiteral("2|Сидоров|Спартак &amp; Ко|2|0")));
        // With every result counted, no filter is named.
        QVERIFY(!PageText(&WriteScorersHtml, PeopleLeague()).contains(u"class=\"filter\""));
    }

    // Without players each page is written and says why it is empty;
    // with players but nothing to list, it says that.
    void pagesWithNothingToListSaySo_data() {
        QTest::addColumn<bool>("players");
        QTest::addColumn<QString>("scorers");
        QTest::addColumn<QString>("discipline");
        QTest::addColumn<QString>("suspensions");
        // All three pages give this same reason when the league has no players.
        const QString none = QStringLiteral("В лиге нет игроков: составы команд не внесены.");
        QTest::newRow("no players") << false << none << none << none;
        QTest::newRow("players without events")
            << true << QStringLiteral("Забитых игроками голов нет.")
            << QStringLiteral("Карточек нет.")
            << QStringLiteral("Дисквалифицированных игроков нет.");
    }
    void pagesWithNothingToListSaySo() {
        QFETCH(bool, players);
        QFETCH(QString, scorers);
        QFETCH(QString, discipline);
        QFETCH(QString, suspensions);
        League league = PeopleLeague();
        // The squad stays, which is the row with players but no events; the other row then empties
        // People altogether.
        league.People.events.clear();
        league.People.bans.clear();
        if (!players) league.People = {};
        const QString note = QStringLiteral("<p class=\"note\">%1</p>");
        QVERIFY(PageText(&WriteScorersHtml, league).contains(note.arg(scorers)));
        QVERIFY(PageText(&WriteDisciplineHtml, league).contains(note.arg(discipline)));
        QVERIFY(PageText(&WriteSuspensionsHtml, league).contains(note.arg(suspensions)));
        QCOMPARE(PageText(&WriteScorersHtml, league).contains(u"<table"), false);
        QCOMPARE(PageText(&WriteSuspensionsHtml, league).contains(u"<table"), false);
    }

    // --- The results' events as CSV ------------------------------------------------

    void eventsCsvHoldsEachEventWithItsResultsRow() {
        const QStringList lines = EventsCsvLines(PeopleLeague());
        QCOMPARE(lines.size(), 25);
        QCOMPARE(lines.mid(0, 7), (QStringList{"Результат;Дата;Тур;Команда;Игрок;Событие;Минута",
                                               "1;2026-04-04;1;Спартак & Ко;Сидоров;гол;55",
                                               "1;2026-04-04;1;Спартак & Ко;Кузнецов <К>;ЖК;30",
                                               "2;2026-04-04;1;<Торпедо>;Орлов;гол;10",
                                               "2;2026-04-04;1;<Торпедо>;Орлов;пенальти;20",
                                               "2;2026-04-04;1;Динамо;Смирнов;гол;50",
                                               "2;2026-04-04;1;<Торпедо>;Орлов;автогол;70"}));
        // The unknown minute 0 is written as an empty last field, not as a zero.
        QCOMPARE(lines[9], QStringLiteral("3;2026-04-11;2;<Торпедо>;Орлов;гол;"));
        // The red card that came with a second yellow keeps a line of its own, after that
        // yellow's.
        QCOMPARE(lines[14], QStringLiteral("4;2026-04-11;2;Динамо;Смирнов;КК;75"));
        // A name a spreadsheet would take for a formula, or holding the separator.
        League league = PeopleLeague();
        league.People.squad[0].name = QStringLiteral("=Иванов;1");
        // The apostrophe keeps a spreadsheet from reading the name as a formula, and the quotes
        // keep its semicolon from splitting the field.
        QCOMPARE(EventsCsvLines(league)[10],
                 QStringLiteral("4;2026-04-11;2;Зенит;\"'=Иванов;1\";гол;15"));
    }

    void eventsCsvOfALeagueWithoutEventsIsItsHeader() {
        const QString path = TempPath(QStringLiteral("events.csv"));
        WriteEventsCsv(TestLeague({.teams = TeamsNamed({"A", "B"})}), path);
        // The file starts with the UTF-8 byte order mark, which EventsCsvLines does not return,
        // and ends its line with CR LF.
        QCOMPARE(ReadBytes(path), QByteArray("\xEF\xBB\xBF") +
                                      QStringLiteral("Результат;Дата;Тур;Команда;Игрок;Событие;"
                                                     "Минута\r\n")
                                          .toUtf8());
    }

    // --- The site ------------------------------------------------------------------

    void theSiteOfALeagueWithPlayersHasTheirPagesInItsMenu() {
        for (const QString& page :
             {QStringLiteral("scorers.html"), QStringLiteral("discipline.html")})
            QVERIFY2(QFile::exists(site_ + u'/' + page), qPrintable(page));
        QVERIFY(ReadSiteManifest(site_).contains(QStringLiteral("scorers.html")));
        // One page from the site's root and one from a folder below it: the links of the second
        // need "../" in front to reach the same files.
        for (const QString& page : {QStringLiteral("index.html"), QStringLiteral("teams/4.html")}) {
            const QString html = QString::fromUtf8(ReadBytes(site_ + u'/' + page));
            const QString root = page.startsWith(u"teams") ? QStringLiteral("../") : QString();
            // The text runs on to the end of the list, so it fixes the order of the entries and
            // that the two players' pages close the menu.
            QVERIFY(html.contains(
                QStringLiteral("<li><a href=\"%1chart.html\">Места по турам</a></li>\n"
                               "<li><a href=\"%1scorers.html\">Бомбардиры</a></li>\n"
                               "<li><a href=\"%1discipline.html\">Дисциплина</a></li>\n"
                               "</ul></nav>")
                    .arg(root)));
        }
        const QString scorers =
            QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/scorers.html")));
        QVERIFY(scorers.contains(
            QStringLiteral("<li><a href=\"scorers.html\" aria-current=\"page\">Бомбардиры</a>")));
        // The lists the site counts: the whole season.
        League season = PlayedSeason();
        // A copy is widened here because Scorers follows the league's round limit; the shared
        // season stays as it was.
        season.MaxTur = 255;
        const std::vector<ScorerRow> rows = Scorers(season);
        // Without this an empty list and a page without rows would agree at zero.
        QVERIFY(!rows.empty());
        QCOMPARE(Rows(scorers).size(), static_cast<qsizetype>(rows.size()));
        const QString discipline =
            QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/discipline.html")));
        QVERIFY(discipline.contains(QStringLiteral("<caption>Дисквалифицированы</caption>")));
        // This is the reason of the second ban set by hand in PlayedSeason, so the suspensions
        // have reached the site's discipline page.
        QVERIFY(discipline.contains(QStringLiteral("решение КДК")));
    }

    // Every result with known scorers shows them under its score, each side's
    // under its name; the team's page too, and its squad.
    void resultsShowTheirScorersAndTeamsTheirSquads() {
        const League& season = PlayedSeason();
        const QString results =
            QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/results.html")));
        int scored = 0;
        // A goalless draw has nobody to name and gets no row of scorers; InUse skips the free
        // slots of Results.
        for (const TMatch& match : season.Results)
            if (InUse(match) && match.goals_dom + match.goals_gos > 0) ++scored;
        QCOMPARE(results.count(QStringLiteral("<tr class=\"goals\">")), scored);
        // The invented season has to contain a penalty and an own goal for these two marks to
        // appear.
        QVERIFY(results.contains(QStringLiteral(" (пен.)")));
        QVERIFY(results.contains(QStringLiteral(" (авт.)")));
        const QString team = QString::fromUtf8(ReadBytes(site_ + QStringLiteral("/teams/1.html")));
        QVERIFY(team.contains(QStringLiteral("<h2>Состав</h2>")));
        QVERIFY(team.contains(QStringLiteral("<caption>Игроки</caption>")));
        QVERIFY(team.contains(QStringLiteral("<tr class=\"goals\"><td colspan=\"3\"></td>")));
        // The player banned by hand shows as suspended on his team's page.
        QVERIFY(team.contains(QStringLiteral("<td class=\"out\">пропустит 2 матча</td>")));
    }

    // The site without players is the one tst_site reads byte for byte: its
    // pages name no player anywhere.
    void theSiteOfALeagueWithoutPlayersNamesNoneOfThem() {
        League season = PlayedSeason();
        season.People = {};
        // The files are looked at in memory and nothing is published, so the site in site_ that
        // the other tests read is not touched.
        for (const SiteFile& file : SiteFiles(season, {false, kChanged})) {
            QVERIFY2(file.name != QStringLiteral("scorers.html"), qPrintable(file.name));
            // Goes through the bytes of every file made, so a menu link to the scorers or a
            // "goals" class left on any of them fails the test and the message names the file.
            QVERIFY2(!file.bytes.contains("scorers") && !file.bytes.contains("goals"),
                     qPrintable(file.name));
        }
    }

    void theSitesPagesPassTidyAndTheLinkChecker() {
        SKIP_WITHOUT_LINUX_READERS();
        for (const QString& page :
             {QStringLiteral("scorers.html"), QStringLiteral("discipline.html"),
              QStringLiteral("results.html"), QStringLiteral("index.html"),
              QStringLiteral("teams/1.html")}) {
            const Run run = RunTool(QStringLiteral("tidy"),
                                    {QStringLiteral("-q"), QStringLiteral("-e"),
                                     QStringLiteral("-utf8"), site_ + u'/' + page},
                                    kReaderTimeout);
            // Tidy returns 1 when it has only warnings and 2 when it has errors, so 0 and 1 both
            // pass.
            QVERIFY2(run.code == 0 || run.code == 1, qPrintable(page + u'\n' + run.err));
            QVERIFY2(!run.err.contains(QStringLiteral("Error:")), qPrintable(page + run.err));
            const QString html = QString::fromUtf8(ReadBytes(site_ + u'/' + page));
            // Every table needs a caption. The next check refuses a header cell without
            // attributes.
            QCOMPARE(html.count(QStringLiteral("<table")), html.count(QStringLiteral("<caption>")));
            QVERIFY2(!html.contains(QStringLiteral("<th>")), qPrintable(page));
        }
        // Starts at the index and follows the links from there through the published files.
        const Run run = RunTool(QStringLiteral("linkchecker"),
                                {QStringLiteral("--no-status"), QStringLiteral("--no-warnings"),
                                 QStringLiteral("file://") + site_ + QStringLiteral("/index.html")},
                                kReaderTimeout);
        QVERIFY2(run.code == 0, qPrintable(run.out + run.err));
        QVERIFY2(run.out.contains(QStringLiteral("0 errors found")), qPrintable(run.out));
    }

    // At a phone's width and a desktop's, no page scrolls sideways; a wide
    // table scrolls inside its box.
    void noPageScrollsSideways_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<int>("width");
        // Five pages at two widths give ten rows. addRow formats its name as printf does, so each
        // row says which page and width failed.
        for (const char* page :
             {"scorers.html", "discipline.html", "results.html", "index.html", "teams/1.html"})
            for (const int width : {390, 1280})
                QTest::addRow("%s at %d", page, width) << QString::fromLatin1(page) << width;
    }
    void noPageScrollsSideways() {
        SKIP_WITHOUT_LINUX_READERS();
        QFETCH(QString, page);
        QFETCH(int, width);
        // The probe must lie beside the site's folder, because its frame loads "site/" and the
        // page by a relative path.
        const QString probe = TempPath(QStringLiteral("probe.html"));
        // The frame gives the page exactly the width asked for. Once it has loaded, the script
        // writes the page's scroll width and visible width into "out"; if that never happens, "not
        // laid out" stays there.
        QVERIFY(WriteBytes(
            probe,
            QStringLiteral(
                "<!DOCTYPE html><html><body style=\"margin:0\">"
                "<iframe id=\"f\" src=\"site/%1\" style=\"border:0;width:%2px;height:900px\">"
                "</iframe><pre id=\"out\">not laid out</pre><script>"
                "document.getElementById('f').onload = function () {"
                "  var d = this.contentDocument;"
                "  document.getElementById('out').textContent = 'page ' +"
                "    d.documentElement.scrollWidth + ' of ' + d.documentElement.clientWidth;"
                "};</script></body></html>")
                .arg(page)
                .arg(width)
                .toUtf8()));
        // Pages opened from files count as separate origins, so without the file access flag the
        // script could not read the frame's document. The DOM is printed after the scripts have
        // run, within the time budget, and run.out holds it.
        const Run run =
            RunTool(QStringLiteral("chromium"),
                    ChromiumArguments(TempPath(QStringLiteral("chromium")))
                        << QStringLiteral("--allow-file-access-from-files")
                        << QStringLiteral("--virtual-time-budget=5000")
                        << QStringLiteral("--dump-dom") << QStringLiteral("file://") + probe,
                    kReaderTimeout);
        QVERIFY2(run.code == 0, qPrintable(run.err));
        // The printed DOM includes the script's own text, but there "page " is followed by a quote
        // and not by digits, so only the measured result matches.
        const QRegularExpressionMatch laid =
            QRegularExpression(QStringLiteral("page (\\d+) of (\\d+)")).match(run.out);
        QVERIFY2(laid.hasMatch(), qPrintable(run.out.right(300)));
        // Confirms first that the page was laid out at the width asked for; the comparison after
        // it would otherwise say nothing about that width.
        QCOMPARE(laid.captured(2).toInt(), width);
        // A scroll width above the visible one means that the page scrolls sideways, for example
        // 420 of 390.
        QVERIFY2(laid.captured(1).toInt() <= width, qPrintable(laid.captured(0)));
    }

private:
    // The folder of the site published in initTestCase. The tests only read it, and its name
    // "site" is also written into the probe page.
    QString site_;
};

// Runs the tests with a QCoreApplication, so no display is needed. The moc file is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestPeoplePages)
#include "tst_peoplepages.moc"
