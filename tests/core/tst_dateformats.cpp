// SPDX-License-Identifier: GPL-3.0-or-later
// Dates in files and reports are written as dd.MM.yyyy whatever the locale,
// so that a file means the same day on every machine; they are read as
// dd.MM.yyyy, then yyyy-MM-dd, then in the locale's short date format (its
// own digits and marks too). The written form takes a quick path of its own,
// which must agree with QLocale on every day it writes and every text it
// reads.

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

#include "files/CalendarFile.h"
#include "files/Cp1251.h"
#include "files/Reports.h"
#include "files/TableFile.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"

using namespace tabloved;

namespace {
// Day 0 of the dates held as doubles: 31.12.1899 is 1, 01.01.1900 is 2, and earlier days are
// negative.
const QDate kEpoch(1899, 12, 30);

// Gives a whole number of days, with no time of day; a caller wanting one adds the fraction
// itself.
double Value(QDate day) {
    return static_cast<double>(kEpoch.daysTo(day));
}

// Tests UTF-16 units, so letters and digits of other scripts fail, as does either half of a
// surrogate pair. An empty text passes.
bool FitsAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}
}  // namespace

// The tests change the default locale, which is shared by the whole process. previous_ copies it
// when the object is built, before any test runs, and later calls of setDefault leave that copy
// alone.
class TestDateFormats : public QObject {
    Q_OBJECT

    QLocale previous_;

private slots:
    // Qt Test calls this after each data row, a failed one included, so no row starts with the
    // locale of the one before.
    void cleanup() { QLocale::setDefault(previous_); }

    void datesAreWrittenAsDayMonthYearAndReadBackInEveryLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ru_RU dd.MM.yyyy") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("en_US M/d/yy") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB dd/MM/yyyy") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("zh_CN yyyy/M/d") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("sv_SE yyyy-MM-dd") << QLocale(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("ko_KR yyyy. M. d.") << QLocale(QLocale::Korean, QLocale::SouthKorea);
        // Native digits here would show a writer that formats through the default locale, even
        // where order and separators happen to agree.
        QTest::newRow("ar_EG other digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void datesAreWrittenAsDayMonthYearAndReadBackInEveryLocale() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        // Every 37th day from year 1 to 9999, and every day around today.
        QList<QDate> days;
        // A step of 37 days is longer than a month, so month and day both keep moving: 01.01.0001,
        // then 07.02.0001. That gives some 98,700 dates, the early ones needing years padded with
        // zeros. The day after the last may fall in year 10000, which ends the loop.
        for (QDate day(1, 1, 1); day.year() <= 9999; day = day.addDays(37)) days.append(day);
        // Takes in month ends, turns of the year and leap days such as 29.02.2000, which the
        // coarse step can miss. Days found by both loops are merely checked twice.
        for (QDate day(1999, 12, 1); day.year() <= 2030; day = day.addDays(1)) days.append(day);
        const QString format = QStringLiteral("dd.MM.yyyy");
        for (const QDate& day : days) {
            const QString text = DateToStr(static_cast<double>(kEpoch.daysTo(day)));
            // The expected text comes from the C locale, so it does not move with the default
            // locale being tested.
            QCOMPARE(text, QLocale::c().toString(day, format));
            // QCOMPARE allows doubles a relative difference of about one part in 10^12. Day
            // numbers here stay below three million, so an error of one day still fails.
            QCOMPARE(StrToDate(text), static_cast<double>(kEpoch.daysTo(day)));
            // Called directly as well, so that a refusal here cannot be hidden by the other
            // formats StrToDate accepts.
            QCOMPARE(DateForm::Current().readFixedWidth(text),
                     static_cast<double>(kEpoch.daysTo(day)));
        }
    }

    void datesKeepLatinDigitsAndReadAcrossLocales_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("C") << QLocale::c();
        // This row and the next use two different sets of native digits.
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
    }

    void datesKeepLatinDigitsAndReadAcrossLocales() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QDate april7(2007, 4, 7);
        const QString written = QStringLiteral("07.04.2007");
        // 7 April 2007 is day 39179, so this passes 39179.75. The time of day must be dropped;
        // rounding would give 08.04.2007.
        QCOMPARE(DateToStr(Value(april7) + 0.75), written);

        for (QDate day(1900, 1, 1); day.year() <= 2100; day = day.addDays(13)) {
            const QString text = DateToStr(Value(day));
            // Checked apart from reading back: StrToDate also takes the locale's own digits, so a
            // round trip alone would not notice them in the written text.
            QVERIFY2(FitsAscii(text), qPrintable(text));
            QCOMPARE(StrToDate(text), Value(day));
            // The locale's own text, with its digits and marks, reads too.
            QCOMPARE(StrToDate(locale.toString(day, ShortDateFormat())), Value(day));
        }
        // Files written where dates are dd.MM.yyyy or yyyy-MM-dd.
        QCOMPARE(StrToDate(u"07.04.2007"), Value(april7));
        QCOMPARE(StrToDate(u"2007-04-07"), Value(april7));
        // Year first is read with hyphens only; with dots it must be refused, and the message
        // quotes the text as given.
        QCOMPARE(ErrorOf([] { StrToDate(u"2007.04.07"); }),
                 QStringLiteral("'2007.04.07' is not a valid date"));

        // A whole table round trip: no date byte is lost to the code page.
        League league;
        league.LigaName = QStringLiteral("L");
        league.TeamCount = 2;
        league.Teams[1] = Team(QStringLiteral("A"), 1, {}, {}, {});
        league.Teams[2] = Team(QStringLiteral("B"), 2, {}, {}, {});
        league.Results[1].dom = 1;
        league.Results[1].gos = 2;
        league.Results[1].date = Value(april7);
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        SaveTable(league, buffer);
        // 0x1A is the ASCII substitute character, which could stand where the code page lacks a
        // digit or mark.
        QVERIFY(!buffer.data().contains('\x1a'));
        QVERIFY(buffer.data().contains(written.toLatin1()));
        // The buffer has to be closed before it can be opened in another mode. It keeps its bytes,
        // and reading starts at the first.
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        // A fresh league, so the date compared below can only come from the file.
        League read;
        LoadTable(read, buffer);
        QCOMPARE(read.Results[1].date, Value(april7));
    }

    // A file saved under one locale is the same file, and means the same
    // days, under another: 1 February written under ar_EG (d/M/yyyy) was
    // read as 2 January under en_US (M/d/yyyy) and refused under ru_RU.
    void aFileMeansTheSameDaysWhereverItIsWrittenAndRead_data() {
        QTest::addColumn<QLocale>("writer");
        QTest::addColumn<QLocale>("reader");
        const QLocale russian(QLocale::Russian, QLocale::Russia);
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale egypt(QLocale::Arabic, QLocale::Egypt);
        const QLocale sweden(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("ar_EG to en_US") << egypt << us;
        QTest::newRow("ar_EG to ru_RU") << egypt << russian;
        QTest::newRow("en_US to ar_EG") << us << egypt;
        QTest::newRow("en_US to ru_RU") << us << russian;
        QTest::newRow("ru_RU to en_US") << russian << us;
        QTest::newRow("sv_SE to ar_EG") << sweden << egypt;
    }

    void aFileMeansTheSameDaysWhereverItIsWrittenAndRead() {
        QFETCH(QLocale, writer);
        QFETCH(QLocale, reader);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // 1 February and 12 March 2026: day and month both fit either order.
        const double february1 = Value(QDate(2026, 2, 1));
        const double march12 = Value(QDate(2026, 3, 12));
        League league;
        league.LigaName = QStringLiteral("L");
        league.TeamCount = 2;
        league.Teams[1] = Team(QStringLiteral("A"), 1, {}, {}, {});
        league.Teams[2] = Team(QStringLiteral("B"), 2, {}, {}, {});
        // The fields run home team, away team, their goals, date, round, while the file puts date
        // and round first: this match becomes 01.02.2026,1,1,2,1,0.
        league.Results[1] = TMatch{1, 2, 1, 0, february1, 1};
        league.Calendar[1] = TMatch{2, 1, 0, 0, march12, 2};
        const QString table = dir.filePath(QStringLiteral("l.ftb"));
        const QString calendar = dir.filePath(QStringLiteral("l.fkl"));

        QLocale::setDefault(writer);
        SaveTable(league, table);
        SaveCalendar(league, calendar);
        // The bytes are checked before the reader's locale is set, so a failure tells writing from
        // reading. The table holds more than this line, hence contains; the calendar is this one
        // line and is compared whole.
        QVERIFY(ReadBytes(table).contains("!01.02.2026,1,1,2,1,0,\r\n"));
        QCOMPARE(ReadBytes(calendar), QByteArray("!12.03.2026,2,2,1,0,0,\r\n"));

        // Must come after both saves and before both loads, or the two locales would not be tested
        // against each other.
        QLocale::setDefault(reader);
        League read;
        LoadTable(read, table);
        LoadCalendar(read, calendar);
        QCOMPARE(read.Results[1].date, february1);
        QCOMPARE(read.Calendar[1].date, march12);
    }

    // Files written under a Russian system keep every byte when saved again
    // under any other locale; the results report shows the dates as they do.
    void russianFilesAndReportsKeepTheirBytesUnderEveryLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt);
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran);
        QTest::newRow("ko_KR") << QLocale(QLocale::Korean, QLocale::SouthKorea);
        QTest::newRow("C") << QLocale::c();
    }

    void russianFilesAndReportsKeepTheirBytesUnderEveryLocale() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        League league;
        LoadTable(league, DataFile(QStringLiteral("table_example.ftb")));
        LoadCalendar(league, DataFile(QStringLiteral("calendar_example.fkl")));
        // The copies go to a temporary directory, removed with dir, so the example files are never
        // overwritten.
        const QString table = dir.filePath(QStringLiteral("t.ftb"));
        const QString calendar = dir.filePath(QStringLiteral("c.fkl"));
        SaveTable(league, table);
        SaveCalendar(league, calendar);
        QCOMPARE(ReadBytes(table), ReadBytes(DataFile(QStringLiteral("table_example.ftb"))));
        QCOMPARE(ReadBytes(calendar), ReadBytes(DataFile(QStringLiteral("calendar_example.fkl"))));

        QBuffer report;
        report.open(QIODevice::WriteOnly);
        WriteResultsHtml(league, report);
        // The report is bytes in the code page, so the expected text is converted too. The line
        // breaks at both ends make the date end its line, with nothing after it.
        QVERIFY(
            report.data().contains(ToCodePage(QStringLiteral("\r\nДата матча 07.04.2007\r\n"))));
    }

    void textsOutsideTheWrittenFormAreLeftToTheLocale_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zero") << "7.4.2007";
        QTest::newRow("three-digit day") << "007.04.2007";
        QTest::newRow("two-digit year") << "07.04.07";
        QTest::newRow("five-digit year") << "07.04.20070";
        // Has the right shape, but QDate has no year 0.
        QTest::newRow("year zero") << "07.04.0000";
        QTest::newRow("blank before") << " 07.04.2007";
        QTest::newRow("blank after") << "07.04.2007 ";
        QTest::newRow("other separator") << "07/04/2007";
        // This text and the next both have the written shape; only the calendar tells them apart,
        // 2008 having a 29 February but no 30th.
        QTest::newRow("30 February") << "30.02.2008";
        QTest::newRow("29 February of a leap year") << "29.02.2008";
        // Ten characters with the dots in their places, so only a check of each digit tells it
        // from a written date.
        QTest::newRow("sign") << "+7.04.2007";
    }

    // Fixes no outcome per row: whatever QLocale makes of the text, a day or a refusal, StrToDate
    // must make too.
    void textsOutsideTheWrittenFormAreLeftToTheLocale() {
        QFETCH(QString, text);
        // Comes first because QLocale() below takes the default locale in force when it is built.
        UseRussianDates();
        const QDate expected = QLocale().toDate(text, ShortDateFormat());
        const QString error = ErrorOf([&] { StrToDate(text); });
        if (expected.isValid()) {
            QCOMPARE(error, QString());
            QCOMPARE(StrToDate(text), static_cast<double>(kEpoch.daysTo(expected)));
        } else {
            // The text is quoted unchanged, blanks included.
            QCOMPARE(error, QStringLiteral("'%1' is not a valid date").arg(text));
        }
    }
};

// Runs the tests under a QCoreApplication, without a GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestDateFormats)
#include "tst_dateformats.moc"
