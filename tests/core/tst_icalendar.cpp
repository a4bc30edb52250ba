// SPDX-License-Identifier: GPL-3.0-or-later
// The calendar as an iCalendar file: folded and escaped as RFC 5545 asks,
// UIDs that stay the same when the file is written again, and every event
// read back by a real client library (Python's icalendar).

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

#include "files/ICalendar.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// The moment each export is stamped with. Being fixed and in UTC, it can be compared as exact
// text: 20261216T140509Z in the file, 2026-12-16T14:05:09+00:00 from the client.
const QDateTime kStamp(QDate(2026, 12, 16), QTime(14, 5, 9), Qt::UTC);

// Midnight stands for a date without a time of day. Day(2026, 3, 1) is exported as an all-day
// event, while the same day with a QTime gives a timed one.
double Day(int y, int m, int d, QTime time = QTime(0, 0)) {
    return ToDateValue(QDateTime(QDate(y, m, d), time));
}

// Team numbers count from 1 in the order of the league's team list. Every number is narrowed to 8
// bits, so a value above 255 would wrap without notice. The goals stay 0:0 for a match not yet
// played.
TMatch Fixture(int dom, int gos, int tur, double date, int goalsDom = 0, int goalsGos = 0) {
    TMatch match;
    match.dom = static_cast<uint8_t>(dom);
    match.gos = static_cast<uint8_t>(gos);
    match.tur = static_cast<uint8_t>(tur);
    match.date = date;
    match.goals_dom = static_cast<uint8_t>(goalsDom);
    match.goals_gos = static_cast<uint8_t>(goalsGos);
    return match;
}

// Three teams whose texts need escaping, fixtures with and without a time of
// day, one pair that meets twice at the same home, and two results.
League SmallLeague() {
    // Tests reach these entries by slot, counted from 1: Results[1] is 2 - 1 and Calendar[4] is
    // the second 1 - 2. Neither result has the home and away teams of a fixture, so none of the
    // four fixtures counts as played. Changing a pair here changes the event counts and UIDs
    // expected below.
    return TestLeague(
        {.name = QStringLiteral("Лига; весна, 2026"),
         .teams = {Team(QStringLiteral("Спартак"), 1, {}, QStringLiteral("Москва"), {}),
                   Team(QStringLiteral("Зенит, СПб"), 2, {}, {}, {}),
                   Team(QStringLiteral("Back\\slash"), 3, {}, QStringLiteral("Город; район"), {})},
         .entered = true,
         .results = {Fixture(2, 1, 1, Day(2026, 2, 20), 2, 1),
                     Fixture(3, 2, 2, Day(2026, 2, 27, QTime(12, 0)), 0, 0)},
         .fixtures = {Fixture(1, 2, 1, Day(2026, 3, 1)),
                      Fixture(3, 1, 2, Day(2026, 3, 8, QTime(18, 30))),
                      Fixture(2, 3, 3, Day(2026, 12, 31)),
                      Fixture(1, 2, 4, Day(2026, 4, 1, QTime(19, 0, 15)))}});
}

// The content lines with their folds undone.
QStringList Unfolded(const QByteArray& bytes) {
    // Folds go first, while the text is still bytes: split at CR LF beforehand, a continuation
    // would pass for a content line of its own.
    QByteArray joined = bytes;
    joined.replace("\r\n ", "");
    QStringList lines = QString::fromUtf8(joined).split(QStringLiteral("\r\n"));
    // The closing CR LF leaves one empty string after the split. Just that one is dropped, so a
    // blank line inside the file would still show.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

// Takes unfolded lines and returns the values in file order, still escaped. The colon must follow
// the name directly, so a property written with parameters, as NAME;PARAM=x:value, is not found.
QStringList Values(const QStringList& lines, const QString& name) {
    QStringList values;
    for (const QString& line : lines)
        if (line.startsWith(name + u':')) values.append(line.mid(name.size() + 1));
    return values;
}

bool ValidUtf8(const QByteArray& bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8);
    (void)decoder.decode(bytes);
    return !decoder.hasError();
}

// Writes the league's calendar and reads it back with Python's icalendar
// library (tests/core/ics_read.py); a failure is the current test's.
void ReadWithClient(const League& league, const IcsOptions& options, QJsonObject& read) {
    // The folder and the file in it are removed on return, so the result has to leave through the
    // read argument. The function returns void because QVERIFY and QFAIL leave with a plain
    // return. That ends this helper but not its caller, which must ask QTest::currentTestFailed()
    // before it uses the result.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("league.ics"));
    WriteCalendarIcs(league, options, path);
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(ICS_READ_SCRIPT), path});
    QVERIFY2(python.waitForFinished(60000), "python3 did not finish");
    // Looked at before the exit code, because a missing module also ends the script with an error,
    // and the test should then name the package to install and not show a traceback.
    const QByteArray errors = python.readAllStandardError();
    if (errors.contains("No module named 'icalendar'"))
        QFAIL("python3-icalendar is missing: scripts/setup.sh installs the test packages");
    QVERIFY2(python.exitCode() == 0, errors.constData());
    // Output that is not JSON gives an empty object here, not a failure; the callers' comparisons
    // are what catch it.
    read = QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

}  // namespace

// Qt Test runs the private slots in the order they are declared, and a slot named with _data
// supplies the rows for the test of the same name. Each test builds its own league, so changes
// made in one do not reach another.
class TestICalendar : public QObject {
    Q_OBJECT

private slots:
    void foldedLinesAreShortAndKeepEveryCharacterWhole_data() {
        QTest::addColumn<QString>("line");
        // clang-format off
        QTest::newRow("short") << QStringLiteral("SUMMARY:Спартак — Зенит");
        // "X:" is 2 octets, and with 73 letters the line is exactly 75, the longest that needs no
        // fold. The next row has one octet more and has to be folded.
        QTest::newRow("75 octets") << QStringLiteral("X:") + QString(73, u'a');
        QTest::newRow("76 octets") << QStringLiteral("X:") + QString(74, u'a');
        QTest::newRow("long Latin") << QStringLiteral("X:") + QString(400, u'b');
        // "SUMMARY:" takes 8 octets, which leaves 67 on the first line: 33 two-byte letters fit
        // and one octet stays unused. With the extra "a" of the next row the prefix is 9 octets
        // and the same 33 letters fill all 75.
        QTest::newRow("Cyrillic across every fold") << QStringLiteral("SUMMARY:") + QString(120, u'ж');
        QTest::newRow("odd start, two-byte letters") << QStringLiteral("SUMMARY:a") + QString(120, u'ж');
        QTest::newRow("three-byte signs") << QStringLiteral("X:") + QString(90, QChar(0x20AC));
        // The widest characters set the lower bound the test uses. A four-byte sign that does not
        // fit can leave up to 3 octets free, so a folded line may be as short as 75 - 3 = 72
        // octets.
        QTest::newRow("four-byte signs") << QStringLiteral("X:") + QString::fromUtf8("\xF0\x9F\x8F\x86").repeated(60);
        // clang-format on
    }
    void foldedLinesAreShortAndKeepEveryCharacterWhole() {
        QFETCH(QString, line);
        const QByteArray folded = FoldIcsLine(line.toUtf8());
        QVERIFY(folded.endsWith("\r\n"));
        // The final CR LF is cut off first, then the split at LF leaves a CR on each piece except
        // the last. That is why the loop checks and removes the CR for those pieces alone.
        const QList<QByteArray> physical = folded.chopped(2).split('\n');
        for (qsizetype i = 0; i < physical.size(); ++i) {
            QByteArray piece = physical[i];
            if (i + 1 < physical.size()) {
                QVERIFY2(piece.endsWith('\r'), "a fold ends in CR LF");
                piece.chop(1);
            }
            // The limit counts octets, not characters, and leaves out the line break. The leading
            // space of a continuation does count, so 74 octets remain there for text.
            QVERIFY2(piece.size() <= 75, piece.constData());
            if (i > 0) QVERIFY2(piece.startsWith(' '), "a continuation starts with a space");
            QVERIFY2(ValidUtf8(i > 0 ? piece.mid(1) : piece), "a character split by a fold");
        }
        // A fold takes as much as fits: every line but the last is nearly full.
        for (qsizetype i = 0; i + 1 < physical.size(); ++i) QVERIFY(physical[i].size() - 1 >= 72);
        // Unfolding must give back one line equal to the input, so the folds neither lost nor
        // added text.
        QCOMPARE(Unfolded(folded), QStringList{line});
    }

    void textValuesAreEscaped_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("escaped");
        // clang-format off
        QTest::newRow("plain")                << QStringLiteral("Спартак")    << QStringLiteral("Спартак");
        QTest::newRow("comma")                << QStringLiteral("Зенит, СПб") << QStringLiteral("Зенит\\, СПб");
        QTest::newRow("semicolon")            << QStringLiteral("a;b")        << QStringLiteral("a\\;b");
        // With the C++ escapes undone, the input is a\b and the output a\\b.
        QTest::newRow("backslash")            << QStringLiteral("a\\b")       << QStringLiteral("a\\\\b");
        // The input is a backslash and the letter n, not a line break. Doubling the backslash
        // keeps a reader from taking the pair for the escaped break that the next row produces.
        QTest::newRow("backslash before n")   << QStringLiteral("a\\n")       << QStringLiteral("a\\\\n");
        QTest::newRow("line feed")            << QStringLiteral("a\nb")       << QStringLiteral("a\\nb");
        // The pair has to be handled as a unit: replacing CR and LF one by one would give two
        // breaks.
        QTest::newRow("CR LF is one break")   << QStringLiteral("a\r\nb")     << QStringLiteral("a\\nb");
        QTest::newRow("lone CR")              << QStringLiteral("a\rb")       << QStringLiteral("a\\nb");
        // The tab and the byte 0x1A each become one space, so the expected text ends in a space.
        QTest::newRow("other controls")       << QStringLiteral("a\tb\x1a")   << QStringLiteral("a b ");
        QTest::newRow("colon and quote stay") << QStringLiteral("a:\"b\"")    << QStringLiteral("a:\"b\"");
        // clang-format on
    }
    void textValuesAreEscaped() {
        QFETCH(QString, text);
        QFETCH(QString, escaped);
        QCOMPARE(EscapeIcsText(text), escaped);
    }

    // The first five rows each differ from the base UID (Лига, fixture, 1 - 2, first meeting) in a
    // single argument, so each shows that this argument counts. The entry column holds the
    // IcsEntry value as a number, 0 for a fixture and 1 for a result.
    void uidsAreStableAndTellEntriesApart_data() {
        QTest::addColumn<QString>("liga");
        QTest::addColumn<int>("entry");
        QTest::addColumn<int>("home");
        QTest::addColumn<int>("away");
        QTest::addColumn<int>("meeting");
        QTest::newRow("other league") << QStringLiteral("Другая") << 0 << 1 << 2 << 1;
        QTest::newRow("result, not fixture") << QStringLiteral("Лига") << 1 << 1 << 2 << 1;
        QTest::newRow("home and away swapped") << QStringLiteral("Лига") << 0 << 2 << 1 << 1;
        QTest::newRow("second meeting") << QStringLiteral("Лига") << 0 << 1 << 2 << 2;
        QTest::newRow("other away team") << QStringLiteral("Лига") << 0 << 1 << 3 << 1;
        QTest::newRow("digits that run together") << QStringLiteral("Лига") << 0 << 11 << 2 << 1;
    }
    void uidsAreStableAndTellEntriesApart() {
        QFETCH(QString, liga);
        QFETCH(int, entry);
        QFETCH(int, home);
        QFETCH(int, away);
        QFETCH(int, meeting);
        const QString base = IcsUid(QStringLiteral("Лига"), IcsEntry::Fixture, 1, 2, 1);
        // Asked twice with the same arguments, the UID must be the same. A random or time-based
        // part would make clients add the events again after every export.
        QCOMPARE(IcsUid(QStringLiteral("Лига"), IcsEntry::Fixture, 1, 2, 1), base);
        const QString other = IcsUid(liga, static_cast<IcsEntry>(entry), home, away, meeting);
        QVERIFY(other != base);
        // Numbers joined without a separator would clash here: 1, 12, 1 and 11, 2, 1 both run
        // together as 1121.
        QCOMPARE(IcsUid(QStringLiteral("Лига"), IcsEntry::Fixture, 1, 12, 1) ==
                     IcsUid(QStringLiteral("Лига"), IcsEntry::Fixture, 11, 2, 1),
                 false);
        // Plain ASCII: no escaping, no folding, the same bytes for every client.
        for (const QString& uid : {base, other}) {
            // The bounds leave out the space and DEL as well as control characters. The league
            // name in these UIDs is Cyrillic, so it cannot appear in them as it stands.
            for (const QChar c : uid) QVERIFY(c.unicode() > 0x20 && c.unicode() < 0x7F);
            QVERIFY(!uid.contains(u',') && !uid.contains(u';'));
        }
    }

    void everyLineIsCrLfFoldedUtf8() {
        League league = SmallLeague();
        // Eighty two-byte letters alone are 160 octets, so a line that carries the name has to be
        // folded.
        league.LigaName = QStringLiteral("Очень длинное название лиги, ") + QString(80, u'ю');
        const QByteArray bytes = CalendarIcs(league, {true, kStamp});
        QVERIFY(ValidUtf8(bytes));
        QVERIFY(bytes.startsWith("BEGIN:VCALENDAR\r\n"));
        QVERIFY(bytes.endsWith("END:VCALENDAR\r\n"));
        QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        for (const QByteArray& line : lines) {
            // The last line lost its CR when the closing CR LF was cut off. It is told apart by
            // its address, since its text alone would not prove its position.
            QVERIFY2(line.endsWith('\r') || &line == &lines.last(), line.constData());
            QVERIFY2(line.size() <= 76, line.constData());  // 75 octets and the CR
        }
        // Rules out blank lines and a doubled CR, such as a second conversion of the line ends
        // would leave.
        QVERIFY(!bytes.contains("\n\n") && !bytes.contains("\r\r"));
    }

    void oneEventPerFixtureAndPerResultWhenAsked_data() {
        QTest::addColumn<bool>("withResults");
        QTest::addColumn<int>("events");
        // The small league has four fixtures. Its two results match none of them by home and away
        // team, so asking for results adds two events and makes six.
        QTest::newRow("fixtures") << false << 4;
        QTest::newRow("with results") << true << 6;
    }
    void oneEventPerFixtureAndPerResultWhenAsked() {
        QFETCH(bool, withResults);
        QFETCH(int, events);
        const QStringList lines = Unfolded(CalendarIcs(SmallLeague(), {withResults, kStamp}));
        QCOMPARE(Values(lines, QStringLiteral("BEGIN")).count(QStringLiteral("VEVENT")), events);
        QCOMPARE(Values(lines, QStringLiteral("END")).count(QStringLiteral("VEVENT")), events);
        const QStringList uids = Values(lines, QStringLiteral("UID"));
        QCOMPARE(uids.size(), events);
        // A set drops duplicates, so equal sizes mean that no two events share a UID.
        QCOMPARE(QSet<QString>(uids.begin(), uids.end()).size(), events);
        QCOMPARE(Values(lines, QStringLiteral("DTSTAMP")),
                 QStringList(events, QStringLiteral("20261216T140509Z")));
    }

    void emptyCalendarStillMakesAValidFile() {
        League league = SmallLeague();
        // Results are not asked for below, so clearing the fixtures leaves nothing to make an
        // event of.
        ClearCalendar(league);
        const QStringList lines = Unfolded(CalendarIcs(league, {false, kStamp}));
        QCOMPARE(lines.first(), QStringLiteral("BEGIN:VCALENDAR"));
        QVERIFY(lines.contains(QStringLiteral("VERSION:2.0")));
        QVERIFY(!lines.contains(QStringLiteral("BEGIN:VEVENT")));
    }

    void uidsOfUnchangedMatchesSurviveOtherChanges() {
        League league = SmallLeague();
        const QStringList before = Values(Unfolded(CalendarIcs(league, {true, kStamp})), "UID");
        // A postponed fixture, a corrected score, a later stamp, and a fixture
        // removed with the later ones moved up: the others keep their UIDs.
        league.Calendar[2].date = Day(2026, 5, 1);
        league.Results[1].goals_dom = 3;
        // The first fixture is overwritten and the later ones move up, lowest slot first, so that
        // each is copied before its own slot is written. The slots then hold 3 - 1, 2 - 3 and the
        // April 1 - 2.
        league.Calendar[1] = league.Calendar[2];
        league.Calendar[2] = league.Calendar[3];
        league.Calendar[3] = league.Calendar[4];
        // A default match marks the slot as empty; without it the April 1 - 2 would stand in the
        // calendar twice.
        league.Calendar[4] = TMatch{};
        const QStringList after =
            Values(Unfolded(CalendarIcs(league, {true, kStamp.addDays(3)})), QStringLiteral("UID"));
        // Three fixtures and two results remain of the six events. The April match now counts as
        // the first meeting of 1 - 2, so it takes over before[0], and before[3] is the UID that
        // disappears.
        QCOMPARE(after.size(), before.size() - 1);
        for (const QString& uid : after) QVERIFY2(before.contains(uid), qPrintable(uid));
        // The second meeting of 1 - 2 at the same home became the first.
        QVERIFY(!after.contains(before[0]) || !after.contains(before[3]));
    }

    void aWalkoverIsTitledByItsMark() {
        League league = SmallLeague();
        // Results[1] is Зенит against Спартак at home. The mark gives the away team the win, and
        // the title shows −:+ where the goals would give 0:3.
        league.Results[1].tech = TechMark::AwayWin;
        league.Results[1].goals_dom = 0;
        league.Results[1].goals_gos = 3;
        const QStringList summaries =
            Values(Unfolded(CalendarIcs(league, {true, kStamp})), QStringLiteral("SUMMARY"));
        QVERIFY2(summaries.contains(QStringLiteral("Зенит\\, СПб — Спартак −:+")),
                 qPrintable(summaries.join(u'|')));
    }

    void realClientReadsEveryEvent() {
#ifdef Q_OS_WIN
        QSKIP("python3-icalendar is a Linux program: the Linux pass reads the export with it");
#endif
        const League league = SmallLeague();
        QJsonObject read;
        ReadWithClient(league, {true, kStamp}, read);
        // A failed check inside the helper returns from the helper only; without this line the
        // test would go on with an empty object.
        if (QTest::currentTestFailed()) return;

        QCOMPARE(read["version"].toString(), QStringLiteral("2.0"));
        QCOMPARE(read["name"].toString(), league.LigaName);
        struct Expected {
            QString uid, summary, description, location;
            QJsonObject start;
            // An all-day event has an end and a duration of -1. A timed one has a null end and a
            // duration in seconds, 7200 for two hours.
            QJsonValue end;
            int duration;
        };
        const auto date = [](const char* iso) { return QJsonObject{{"date", iso}}; };
        const auto time = [](const char* iso) { return QJsonObject{{"datetime", iso}}; };
        const QString liga = league.LigaName;
        // Fixtures come first in slot order, then results, and the loop compares by position. The
        // texts are unescaped, as the client returns them. An all-day end is the day after the
        // match, so December 31 ends on 2027-01-01. Timed starts carry no offset, unlike the
        // stamp.
        const std::vector<Expected> expected = {
            // clang-format off
            {IcsUid(liga, IcsEntry::Fixture, 1, 2, 1), "Спартак — Зенит, СПб", liga + ", 1 тур", "Москва", date("2026-03-01"), date("2026-03-02"), -1},
            {IcsUid(liga, IcsEntry::Fixture, 3, 1, 1), "Back\\slash — Спартак", liga + ", 2 тур", "Город; район", time("2026-03-08T18:30:00"), QJsonValue(), 7200},
            {IcsUid(liga, IcsEntry::Fixture, 2, 3, 1), "Зенит, СПб — Back\\slash", liga + ", 3 тур", "", date("2026-12-31"), date("2027-01-01"), -1},
            {IcsUid(liga, IcsEntry::Fixture, 1, 2, 2), "Спартак — Зенит, СПб", liga + ", 4 тур", "Москва", time("2026-04-01T19:00:15"), QJsonValue(), 7200},
            {IcsUid(liga, IcsEntry::Result, 2, 1, 1), "Зенит, СПб — Спартак 2:1", liga + ", 1 тур", "", date("2026-02-20"), date("2026-02-21"), -1},
            {IcsUid(liga, IcsEntry::Result, 3, 2, 1), "Back\\slash — Зенит, СПб 0:0", liga + ", 2 тур", "Город; район", time("2026-02-27T12:00:00"), QJsonValue(), 7200},
            // clang-format on
        };
        const QJsonArray events = read["events"].toArray();
        // Compared before the loop, which runs over the expected events alone and would not notice
        // an extra one.
        QCOMPARE(events.size(), static_cast<qsizetype>(expected.size()));
        for (size_t i = 0; i < expected.size(); ++i) {
            const QJsonObject event = events[static_cast<qsizetype>(i)].toObject();
            const Expected& e = expected[i];
            QCOMPARE(event["uid"].toString(), e.uid);
            QCOMPARE(event["summary"].toString(), e.summary);
            QCOMPARE(event["description"].toString(), e.description);
            // A missing key also reads as an empty string, so the rows with "" accept an event
            // without a location.
            QCOMPARE(event["location"].toString(), e.location);
            QCOMPARE(event["start"].toObject(), e.start);
            QCOMPARE(event["stamp"].toString(), QStringLiteral("2026-12-16T14:05:09+00:00"));
            // An iCalendar event may have an end or a duration but not both, so each branch also
            // checks that the other is absent.
            if (e.duration < 0) {
                QCOMPARE(event["end"].toObject(), e.end.toObject());
                QVERIFY(!event.contains("duration"));
            } else {
                QCOMPARE(event["duration"].toInt(), e.duration);
                QVERIFY(!event.contains("end"));
            }
        }
    }
    // A fixture that was played is one event, the result, under the
    // fixture's UID; the n-th result of a pair stands for its n-th fixture,
    // and a result without a fixture keeps an event of its own.
    void playedFixtureIsOneEventUnderTheFixturesUid() {
        League league = SmallLeague();
        // 1 - 2 meets twice in the calendar; its first meeting was played,
        // in another round on another day; 2 - 1 was played without a fixture.
        league.Results[3] = Fixture(1, 2, 5, Day(2026, 3, 2, QTime(17, 0)), 4, 0);
#ifdef Q_OS_WIN
        QSKIP("python3-icalendar is a Linux program: the Linux pass reads the export with it");
#endif
        QJsonObject read;
        ReadWithClient(league, {true, kStamp}, read);
        if (QTest::currentTestFailed()) return;
        const QString liga = league.LigaName;
        // Four fixtures and three results make six events, because the 4:0 result takes the place
        // of the first 1 - 2. That event keeps the fixture's UID and its position in the list, but
        // has the round, time and score of the result. The 2 - 1 match has the teams the other way
        // round, so it does not count as a meeting of 1 - 2.
        const QStringList expected = {
            IcsUid(liga, IcsEntry::Fixture, 1, 2, 1) + " | Спартак — Зенит, СПб 4:0 | " + liga +
                ", 5 тур | 2026-03-02T17:00:00",
            IcsUid(liga, IcsEntry::Fixture, 3, 1, 1) + " | Back\\slash — Спартак | " + liga +
                ", 2 тур | 2026-03-08T18:30:00",
            IcsUid(liga, IcsEntry::Fixture, 2, 3, 1) + " | Зенит, СПб — Back\\slash | " + liga +
                ", 3 тур | 2026-12-31",
            IcsUid(liga, IcsEntry::Fixture, 1, 2, 2) + " | Спартак — Зенит, СПб | " + liga +
                ", 4 тур | 2026-04-01T19:00:15",
            IcsUid(liga, IcsEntry::Result, 2, 1, 1) + " | Зенит, СПб — Спартак 2:1 | " + liga +
                ", 1 тур | 2026-02-20",
            IcsUid(liga, IcsEntry::Result, 3, 2, 1) + " | Back\\slash — Зенит, СПб 0:0 | " + liga +
                ", 2 тур | 2026-02-27T12:00:00",
        };
        QStringList events;
        for (const QJsonValue& value : read["events"].toArray()) {
            const QJsonObject event = value.toObject();
            const QJsonObject start = event["start"].toObject();
            // Each event becomes one line of text, so a mismatch shows the whole event. The start
            // is under "date" for an all-day event and under "datetime" for a timed one.
            events.append(event["uid"].toString() + " | " + event["summary"].toString() + " | " +
                          event["description"].toString() + " | " +
                          (start.contains("date") ? start["date"] : start["datetime"]).toString());
        }
        QCOMPARE(events, expected);
        // Without results the fixture is written as before.
        QCOMPARE(CalendarIcs(league, {false, kStamp}), CalendarIcs(SmallLeague(), {false, kStamp}));
    }
};

// Makes a main with a core application and no GUI, so the test runs without a display. The moc
// file is included after it because the Q_OBJECT class is declared in a source file, not a header.
QTEST_GUILESS_MAIN(TestICalendar)
#include "tst_icalendar.moc"
