// SPDX-License-Identifier: GPL-3.0-or-later
// Several leagues on one site: the folder each goes into, the seasons they
// are grouped into, the same team found in the others by name, and the
// all-time table, summed by hand for three small seasons.

#include <QRegularExpression>
#include <QtTest>
#include <array>
#include <set>
#include <utility>
#include <vector>

#include "league/DateValue.h"
#include "league/SiteSeasons.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Three small seasons: two of one year (a division each), one before;
// «гамма » is «Гамма» of the year before, written otherwise.
std::vector<League> ThreeSeasons() {
    // Match takes the date, the round, the home and away team numbers, then their goals. Teams are
    // numbered from 1 in the order of TeamsNamed, so the first match is Альфа 2:1 Бета. Any change
    // to a score here must be carried by hand into the expected all-time table.
    League before =
        TestLeague({.name = QStringLiteral("Лига 2024"),
                    .teams = TeamsNamed(
                        {QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Гамма")}),
                    .entered = true,
                    .results = {Match(QStringLiteral("01.05.2024"), 1, 1, 2, 2, 1),
                                Match(QStringLiteral("08.05.2024"), 2, 2, 3, 0, 0),
                                Match(QStringLiteral("15.05.2024"), 3, 3, 1, 1, 3)}});
    // A point taken off Бета.
    before.Deductions = {{2, 1, StrToDate(QStringLiteral("20.05.2024")), {}}};
    // Number 3 is Дельта here but Гамма in 2024, so matching teams across leagues by number
    // instead of name would give wrong answers in the tests.
    const League top =
        TestLeague({.name = QStringLiteral("Лига 2025"),
                    .teams = TeamsNamed({QStringLiteral("Альфа"), QStringLiteral("Бета"),
                                         QStringLiteral("Дельта")}),
                    .entered = true,
                    .results = {Match(QStringLiteral("01.05.2025"), 1, 1, 3, 0, 1),
                                Match(QStringLiteral("08.05.2025"), 2, 2, 1, 2, 2)}});
    // The small first letter and the trailing space are deliberate: they check that names are
    // matched regardless of case and outer spaces.
    const League lower =
        TestLeague({.name = QStringLiteral("Первая лига 2025"),
                    .teams = TeamsNamed({QStringLiteral("гамма "), QStringLiteral("Эпсилон")}),
                    .entered = true,
                    .results = {Match(QStringLiteral("01.05.2025"), 1, 1, 2, 4, 0)}});
    // The site's order: the league published from, then the further ones.
    return {top, lower, before};
}

// The teams found elsewhere: their leagues and numbers there.
using Found = std::vector<std::pair<int, int>>;

// The pointers refer to elements of the caller's vector, so it must outlive them and must not be
// resized meanwhile. The tests keep it in a named local for that reason.
std::vector<const League*> Pointers(const std::vector<League>& leagues) {
    std::vector<const League*> pointers;
    for (const League& league : leagues) pointers.push_back(&league);
    return pointers;
}

}  // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for its
// namesake, which then runs once per row and reads it with QFETCH.
class TestSiteSeasons : public QObject {
    Q_OBJECT

private slots:
    void everyLeagueGetsASafeFolderOfItsOwn_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("folders");
        // The three lists run in parallel: names[i] with files[i] must give folders[i]. All
        // columns have the same type, so Qt cannot notice if two of them are streamed in the wrong
        // order.
        const auto row = [](const char* tag, QStringList names, QStringList files,
                            QStringList folders) {
            QTest::newRow(tag) << names << files << folders;
        };
        row("Cyrillic spelt out", {"Высшая лига 2026/27", "Первая лига «Юг» 2026/27"}, {"", ""},
            {"vysshaya-liga-2026-27", "pervaya-liga-yug-2026-27"});
        // The last two names have no letters or digits to keep, so both fall back to "liga", and
        // the second is numbered to stay distinct.
        row("separators, dots and a way up", {"../../etc/passwd", "a/b\\c", ".hidden", "..", "."},
            {"", "", "", "", ""}, {"etc-passwd", "a-b-c", "hidden", "liga", "liga-2"});
        row("quotes and a script", {"\"Лига\" 'Б' <script>alert(1)</script>"}, {""},
            {"liga-b-script-alert-1-script"});
        // The fallback is the file's name without directory or extension, with both slash styles
        // accepted and the extension in either case.
        row("no letters: the file's name", {"«»", "   "},
            {"/home/u/Первая лига.ftb", "C:\\Лиги\\kubok.FTB"}, {"pervaya-liga", "kubok"});
        row("one name twice, in any case", {"Лига", "ЛИГА", "лига"}, {"", "", ""},
            {"liga", "liga-2", "liga-3"});
        // "teams" is reserved even when no other league claims it, so a single league of that name
        // already gets the suffix.
        row("the teams folder of a league's own site", {"Teams"}, {""}, {"teams-2"});
        // Each ж becomes "zh", so 60 letters would make 120 characters; the cut leaves 40. The
        // pattern in the test allows 48, which leaves room for a suffix such as "-2".
        row("a long name cut", {QString(60, u'ж')}, {""}, {QStringLiteral("zh").repeated(20)});
    }

    void everyLeagueGetsASafeFolderOfItsOwn() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, files);
        QFETCH(QStringList, folders);
        const std::vector<QString> made =
            SiteLeagueFolders({names.begin(), names.end()}, {files.begin(), files.end()});
        QCOMPARE(QStringList(made.begin(), made.end()), folders);
        // Checked apart from the expected lists, so a row written with a repeated folder by
        // mistake would still fail.
        const std::set<QString> distinct(made.begin(), made.end());
        QCOMPARE(distinct.size(), made.size());
        for (const QString& folder : made)
            QVERIFY2(QRegularExpression(QStringLiteral("^[a-z0-9][a-z0-9-]{0,47}$"))
                         .match(folder)
                         .hasMatch(),
                     qPrintable(folder));
        // The same leagues give the same folders at the next publish.
        QCOMPARE(SiteLeagueFolders({names.begin(), names.end()}, {files.begin(), files.end()}),
                 made);
    }

    void leaguesAreGroupedIntoSeasonsTheLatestFirst() {
        // The groups below refer to these names by index, from 0, so reordering the list means
        // changing the expected indexes.
        const std::vector<QString> names = {
            QStringLiteral("Высшая лига 2026/27"), QStringLiteral("Кубок города"),
            QStringLiteral("Высшая лига 2025/26"), QStringLiteral("Первая лига 2026-27"),
            QStringLiteral("Лига 2026"),           QStringLiteral("Зимний турнир 2025/2026")};
        const std::vector<SiteSeason> seasons = SiteSeasons(names);
        QCOMPARE(seasons.size(), size_t(4));
        // "2026/27" and "2026-27" are one season, written with the slash; leagues inside a season
        // keep their input order.
        QCOMPARE(seasons[0].text, QStringLiteral("2026/27"));
        QCOMPARE(seasons[0].leagues, (std::vector<int>{0, 3}));
        // A single year is a season of its own, placed after 2026/27 and before 2025/26.
        QCOMPARE(seasons[1].text, QStringLiteral("2026"));
        QCOMPARE(seasons[1].leagues, std::vector<int>{4});
        // The long form "2025/2026" is shortened, so league 5 joins league 2.
        QCOMPARE(seasons[2].text, QStringLiteral("2025/26"));
        QCOMPARE(seasons[2].leagues, (std::vector<int>{2, 5}));
        // Leagues with no year in the name share a group with empty text, which comes last.
        QCOMPARE(seasons[3].text, QString());
        QCOMPARE(seasons[3].leagues, std::vector<int>{1});
        QCOMPARE(SeasonLabel(QStringLiteral("Кубок города")), QStringLiteral("Кубок города"));
        // Two years that are no season: the last one alone.
        QCOMPARE(SeasonInName(QStringLiteral("Лига 2020/25")).text, QStringLiteral("2020"));
    }

    void aTeamIsFoundInTheOtherLeaguesByItsName_data() {
        QTest::addColumn<int>("league");
        QTest::addColumn<int>("team");
        QTest::addColumn<Found>("found");
        // League indexes count from 0 in the order ThreeSeasons returns, team numbers from 1: {2,
        // 1} is team 1 of the 2024 league. The team's own league is not listed among the results.
        QTest::newRow("Альфа of 2025 in 2024") << 0 << 1 << Found{{2, 1}};
        QTest::newRow("Альфа of 2024 in 2025") << 2 << 1 << Found{{0, 1}};
        QTest::newRow("гамма of the first division in 2024") << 1 << 1 << Found{{2, 3}};
        QTest::newRow("Гамма of 2024 in the first division") << 2 << 3 << Found{{1, 1}};
        QTest::newRow("Дельта nowhere else") << 0 << 3 << Found{};
    }

    void aTeamIsFoundInTheOtherLeaguesByItsName() {
        QFETCH(int, league);
        QFETCH(int, team);
        QFETCH(Found, found);
        const std::vector<League> leagues = ThreeSeasons();
        Found got;
        for (const TeamElsewhere& other : SameTeamElsewhere(Pointers(leagues), league, team))
            got.push_back({other.league, other.team});
        QCOMPARE(got, found);
    }

    void theAllTimeTableSumsEverySeasonByTeamName() {
        const std::vector<League> leagues = ThreeSeasons();
        const std::vector<AllTimeRow> table = AllTimeTable(Pointers(leagues));
        // Summed by hand: name, games, wins, draws, losses, for, against,
        // points, seasons.
        const struct {
            const char* name;
            int g, w, d, l, f, a, p;
            const char* seasons;
        } expected[] = {
            {"Альфа", 4, 2, 1, 1, 7, 5, 7, "2024, 2025"},
            {"гамма", 3, 1, 1, 1, 5, 3, 4, "2024, 2025"},
            {"Дельта", 1, 1, 0, 0, 1, 0, 3, "2025"},
            {"Бета", 3, 0, 2, 1, 3, 4, 1, "2024, 2025"},
            {"Эпсилон", 1, 0, 0, 1, 0, 4, 0, "2025"},
        };
        // QCOMPARE leaves the test on a mismatch, so the loop cannot index past the end of
        // expected.
        QCOMPARE(table.size(), std::size(expected));
        for (size_t i = 0; i < table.size(); ++i) {
            const AllTimeRow& row = table[i];
            const auto& e = expected[i];
            QCOMPARE(row.name, QString::fromUtf8(e.name));
            QCOMPARE((std::array{row.games, row.wins, row.draws, row.losses, row.goalsFor,
                                 row.goalsAgainst, row.points}),
                     (std::array{e.g, e.w, e.d, e.l, e.f, e.a, e.p}));
            QCOMPARE(row.seasons.join(QStringLiteral(", ")), QString::fromUtf8(e.seasons));
        }
        // Each links to its latest season: Альфа to the top division of 2025.
        QCOMPARE(table[0].league, 0);
        // League 1 is the lower division of 2025, the only league of that year where гамма plays.
        QCOMPARE(table[1].league, 1);
        QCOMPARE(table[3].league, 0);
        QCOMPARE(table[3].team, 2);
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc file is
// included because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_GUILESS_MAIN(TestSiteSeasons)
#include "tst_siteseasons.moc"
