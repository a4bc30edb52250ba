// SPDX-License-Identifier: GPL-3.0-or-later
// The readers in use against the reference copy of the readers they
// replaced (support/ReferenceReaders.h): over every fuzzing seed and a
// seeded set of mutations of them, both accept the same files with the same
// league and refuse the same files with the same message.

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <cmath>

#include "files/CalendarFile.h"
#include "files/TableFile.h"
#include "support/FileTestSupport.h"
#include "support/ReferenceReaders.h"
#include "support/RussianDates.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// Folders and files are both listed in name order, so the seeds come out in the same order on each
// run. mutatedSeedsReadAsBefore relies on that: its generator has a fixed seed, and another order
// would give the same draws to other files.
QList<QByteArray> Seeds() {
    QList<QByteArray> seeds;
    const QDir corpus(QStringLiteral(TEST_DATA_DIR "/../../fuzz/corpus"));
    for (const QString& harness : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(corpus.filePath(harness));
        for (const QString& name : folder.entryList(QDir::Files, QDir::Name))
            seeds.append(ReadBytes(folder.filePath(name)));
    }
    for (const char* name : {"table_example.ftb", "calendar_example.fkl"})
        seeds.append(ReadBytes(DataFile(QString::fromLatin1(name))));
    return seeds;
}

// Bytes that steer a reader: line breaks, markers, field ends, digits and
// the end-of-file byte.
constexpr char kSteering[] = "\r\n\x1a!~>,0123456789.-+ \xc0\xff";

// Works on its own copy of the bytes but shares the caller's generator, so each call carries the
// random sequence on. It makes 1 to 4 edits, each applied to the result of the one before.
QByteArray Mutated(QByteArray bytes, QRandomGenerator& random) {
    const int edits = 1 + static_cast<int>(random.bounded(4));
    for (int e = 0; e < edits; ++e) {
        // The position is that of an existing byte, 0 to size - 1. Removals can empty the array,
        // and then position 0 is used without a draw, which still suits the insertions.
        const qsizetype at = bytes.isEmpty() ? 0 : random.bounded(static_cast<int>(bytes.size()));
        // sizeof counts the zero that ends the literal; the - 1 keeps it from being drawn.
        const char byte = kSteering[random.bounded(static_cast<int>(sizeof kSteering - 1))];
        switch (random.bounded(5)) {
            case 0:
                if (!bytes.isEmpty()) bytes[at] = byte;
                break;
            case 1:
                bytes.insert(at, byte);
                break;
            case 2:
                // Takes out 1 to 8 bytes. QByteArray::remove stops at the end of the array and
                // does nothing when there is nothing at the position.
                bytes.remove(at, 1 + random.bounded(8));
                break;
            case 3:  // a line repeated
                // Copies 1 to 40 bytes and inserts them in front of themselves, wherever the line
                // breaks fall: "12\r\n" copied whole becomes "12\r\n12\r\n".
                bytes.insert(at, bytes.mid(at, 1 + random.bounded(40)));
                break;
            default:
                bytes.insert(at, QByteArray(1 + random.bounded(300), byte));
        }
    }
    return bytes;
}

// A league with four teams and a fixture, to read into.
League Target() {
    return TestLeague({.teams = TeamsNamed(NumberedNames(4)),
                       .results = {Match(QStringLiteral("07.04.2007"), 1, 1, 2, 0, 0)},
                       .fixtures = {Match(QStringLiteral("14.04.2007"), 2, 3, 4, 0, 0)}});
}

}  // namespace

class ReaderEquivalence : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Counts the comparisons that agreed, two for each input that passes; a failed QVERIFY2 in
    // Compare returns before the increment.
    int compared_ = 0;

    // Reads path with both readers and compares the outcome.
    template <typename Load, typename Reference>
    void Compare(const QString& path, const QByteArray& bytes, Load load, Reference reference) {
        League used = Target();
        League old = Target();
        const QString usedError = ErrorOf([&] { load(used, path); });
        const QString oldError = ErrorOf([&] { reference(old, path); });
        const QByteArray where = "input " + bytes.left(200).toHex();
        // The regulations' "#" lines are new: a bad one is refused where the
        // older reader skipped it, and a sound one is an extra the older
        // reader loses while it reads the same teams and results.
        static const QRegularExpression regulations(
            QStringLiteral("(^|\n)#(points|criteria|deduction|tech|tech-goals|time|discipline),"));
        if (!usedError.isEmpty() && regulations.match(QString::fromLatin1(bytes)).hasMatch()) {
            ++compared_;
            return;
        }
        QVERIFY2(usedError == oldError,
                 qPrintable(usedError + QStringLiteral(" / ") + oldError + u' ' + where));
        used.Rules = old.Rules;
        used.Deductions = old.Deductions;
        // A walkover's mark is lost too; its score, the one it counts as, is read.
        for (TMatch& match : used.Results) match.tech = TechMark::None;
        // So is a kick-off time: the older reader reads the day alone, and
        // takes a calendar's "#time" line for more than fixtures.
        for (MatchSlots* matches : {&used.Results, &used.Calendar})
            for (TMatch& match : *matches) match.date = std::trunc(match.date);
        if (regulations.match(QString::fromLatin1(bytes)).hasMatch())
            used.CalendarFileHoldsMore = old.CalendarFileHoldsMore;
        const QString difference = LeagueDifference(used, old);
        QVERIFY2(difference.isEmpty(), qPrintable(difference + u' ' + where));
        ++compared_;
    }

    void CompareBoth(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("input"));
        QVERIFY(WriteBytes(path, bytes));
        Compare(
            path, bytes, [](League& l, const QString& p) { LoadTable(l, p); },
            [](League& l, const QString& p) { reference::LoadTable(l, p); });
        Compare(
            path, bytes, [](League& l, const QString& p) { LoadCalendar(l, p); },
            [](League& l, const QString& p) { reference::LoadCalendar(l, p); });
    }

private slots:
    void initTestCase() {
        UseRussianDates();
        QVERIFY(dir_.isValid());
    }

    void everySeedReadsAsBefore() {
        const QList<QByteArray> seeds = Seeds();
        // Without this a corpus folder that is not found would let the loop pass with hardly
        // anything compared: the two example files alone are far below the limit.
        QVERIFY(seeds.size() > 20);
        for (const QByteArray& seed : seeds) {
            CompareBoth(seed);
            // A failed QVERIFY inside CompareBoth or Compare returns only from that helper, so the
            // loop has to ask for the failure itself and stop.
            if (QTest::currentTestFailed()) return;
        }
    }

    void mutatedSeedsReadAsBefore() {
        QRandomGenerator random(20070407);
        const QList<QByteArray> seeds = Seeds();
        // The generator is not reset between rounds, so the four rounds give each seed different
        // edits, yet the whole run repeats exactly.
        for (int round = 0; round < 4; ++round)
            for (const QByteArray& seed : seeds) {
                CompareBoth(Mutated(seed, random));
                if (QTest::currentTestFailed()) return;
            }
    }

    // The written lines take a fast path only where the locale's date form
    // has fixed widths; under every form, files the program wrote and their
    // mutations must read as the reference reads them.
    void writtenFilesReadAsBeforeInEveryDateForm_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("dd.MM.yyyy") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("M/d/yy") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("dd/MM/yyyy") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("yyyy-MM-dd") << QLocale(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("yyyy/MM/dd") << QLocale(QLocale::Japanese, QLocale::Japan);
        QTest::newRow("yy. M. d.") << QLocale(QLocale::Korean, QLocale::SouthKorea);
        QTest::newRow("Arabic digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void writtenFilesReadAsBeforeInEveryDateForm() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        League league = Target();
        constexpr double kFirstDay = 39179;  // 07.04.2007
        for (int m = 1; m <= 40; ++m) {
            TMatch match;
            // The two formulas give neighbouring numbers in 1 ... 4, never the same team twice: m
            // = 1 gives 2 and 3, m = 3 gives 4 and 1. The away goals run up to 11, so scores of
            // two digits are written as well.
            match.dom = static_cast<uint8_t>(m % 4 + 1);
            match.gos = static_cast<uint8_t>((m + 1) % 4 + 1);
            match.goals_dom = static_cast<uint8_t>(m % 5);
            match.goals_gos = static_cast<uint8_t>(m * 7 % 12);
            match.tur = static_cast<uint8_t>(m / 2 + 1);
            // The last ten dates move on by 40000 days, into early 2117 (m = 31 gives 79272),
            // where a year written with two digits no longer tells the century.
            match.date = kFirstDay + 3 * m + (m > 30 ? 40000 : 0);
            league.Results[m] = match;
            league.Calendar[m] = match;
        }
        const QString table = dir_.filePath(QStringLiteral("written.ftb"));
        const QString calendar = dir_.filePath(QStringLiteral("written.fkl"));
        SaveTable(league, table);
        SaveCalendar(league, calendar);
        QRandomGenerator random(20070414);
        for (const QString& path : {table, calendar}) {
            const QByteArray bytes = ReadBytes(path);
            CompareBoth(bytes);
            // The loop ends on a failure instead of returning, so the date setup after it still
            // runs. A row that passes makes 804 comparisons: two files, each as written and in 200
            // mutations, each read as both kinds.
            for (int round = 0; round < 200 && !QTest::currentTestFailed(); ++round)
                CompareBoth(Mutated(bytes, random));
        }
        UseRussianDates();
    }

    void cleanupTestCase() { qInfo("%d reads compared", compared_); }
};

QTEST_GUILESS_MAIN(ReaderEquivalence)
#include "tst_readerequivalence.moc"
