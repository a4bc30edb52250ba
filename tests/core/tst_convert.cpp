// SPDX-License-Identifier: GPL-3.0-or-later
#include <QLocale>
#include <QtTest>

#include "league/Convert.h"
#include "league/DateValue.h"
#include "support/ErrorOf.h"
#include "support/RussianDates.h"

using namespace tabloved;

// Checks the conversions between texts, integers, bit fields and date values. Failed conversions
// are observed through ErrorOf, whose text must quote the input exactly as given.
class TestConvert : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { UseRussianDates(); }

    void isDigitsAcceptsOnlyDecimalDigits_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("digits");
        QTest::newRow("single digit") << "7" << true;
        QTest::newRow("leading zero") << "05" << true;
        // The test is about characters, not about size. A text that passes can still be refused by
        // StrToInt for its range.
        QTest::newRow("too large for 32 bits") << "99999999999" << true;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("plus sign") << "+5" << false;
        QTest::newRow("minus sign") << "-1" << false;
        QTest::newRow("leading space") << " 5" << false;
        QTest::newRow("trailing space") << "5 " << false;
        QTest::newRow("letter") << "1a" << false;
        QTest::newRow("decimal separator") << "1.5" << false;
        // U+0663 is a digit to Unicode and to QChar::isDigit, so only a comparison with '0' to '9'
        // refuses it.
        QTest::newRow("arabic-indic digit") << QString(QChar(0x0663)) << false;
    }
    void isDigitsAcceptsOnlyDecimalDigits() {
        QFETCH(QString, text);
        QFETCH(bool, digits);
        QCOMPARE(IsDigits(text), digits);
    }

    void strToIntReadsSignedIntegers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("value");
        QTest::newRow("plain") << "42" << 42;
        // A leading zero does not mean octal: the text is ten, not eight.
        QTest::newRow("leading zeros") << "010" << 10;
        QTest::newRow("negative") << "-1" << -1;
        QTest::newRow("plus sign") << "+5" << 5;
        QTest::newRow("leading blanks") << "  7" << 7;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        QTest::newRow("smallest") << "-2147483648" << int(INT32_MIN);
    }
    void strToIntReadsSignedIntegers() {
        QFETCH(QString, text);
        QFETCH(int, value);
        QCOMPARE(StrToInt(text), value);
    }

    void strToIntRefusesWhatIsNotAnInteger_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("sign only") << "-";
        QTest::newRow("word") << "abc";
        QTest::newRow("trailing letter") << "1a";
        // Blanks are accepted before the number but not after it, unlike the row "leading blanks"
        // above.
        QTest::newRow("trailing space") << "5 ";
        QTest::newRow("decimal") << "1.5";
        QTest::newRow("one above the largest") << "2147483648";
        QTest::newRow("one below the smallest") << "-2147483649";
        QTest::newRow("far too large") << "99999999999999999999999";
    }
    void strToIntRefusesWhatIsNotAnInteger() {
        QFETCH(QString, text);
        // The message keeps the text untrimmed, so for "5 " the blank stands inside the quotes.
        QCOMPARE(ErrorOf([&] { StrToInt(text); }),
                 QStringLiteral("'%1' is not a valid integer value").arg(text));
    }

    // Only the low bits are kept. 300 - 256 = 44 in eight bits; 70000 - 65536 = 4464 in sixteen,
    // and 4464 - 17 * 256 = 112 in eight. -1 has all bits set and gives 255 and 65535.
    void lowBitsWrapAtTheFieldWidth_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("low8");
        QTest::addColumn<int>("low16");
        QTest::newRow("fits") << 200 << 200 << 200;
        QTest::newRow("300") << 300 << 44 << 300;
        QTest::newRow("256") << 256 << 0 << 256;
        QTest::newRow("-1") << -1 << 255 << 65535;
        QTest::newRow("70000") << 70000 << 112 << 4464;
    }
    void lowBitsWrapAtTheFieldWidth() {
        QFETCH(int, value);
        QFETCH(int, low8);
        QFETCH(int, low16);
        // The casts give both sides of QCOMPARE the same type, which it requires.
        QCOMPARE(int(Low8(value)), low8);
        QCOMPARE(int(Low16(value)), low16);
    }

    void dateValuesCountDaysAndTimeOfDayFromTheEpoch_data() {
        QTest::addColumn<QDateTime>("dateTime");
        QTest::addColumn<double>("value");
        // clang-format off
        QTest::newRow("epoch")              << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << 0.0;
        QTest::newRow("1 January 1900")     << QDateTime(QDate(1900, 1, 1), QTime(0, 0))   << 2.0;
        QTest::newRow("noon")               << QDateTime(QDate(2024, 3, 15), QTime(12, 0)) << 45366.5;
        QTest::newRow("six in the morning") << QDateTime(QDate(2024, 3, 15), QTime(6, 0))  << 45366.25;
        // Before the epoch the whole part counts days backwards while the fraction still counts
        // the time forwards. Six in the morning of day -1 is therefore -1.25, not -0.75, and plain
        // addition would be wrong here.
        QTest::newRow("before the epoch")   << QDateTime(QDate(1899, 12, 29), QTime(6, 0)) << -1.25;
        // clang-format on
    }
    void dateValuesCountDaysAndTimeOfDayFromTheEpoch() {
        QFETCH(QDateTime, dateTime);
        QFETCH(double, value);
        QCOMPARE(ToDateValue(dateTime), value);
        QCOMPARE(FromDateValue(value), dateTime);
        QCOMPARE(ToDateValue(dateTime.date(), dateTime.time()), value);
        QCOMPARE(DayOfDateValue(value), dateTime.date());
        QCOMPARE(TimeOfDateValue(value), dateTime.time());
    }

    void dateValueKeepsTheTimeOfDayToTheMillisecond() {
        // The last millisecond of a day is about 0.0000000116 of a day short of the next. Rounding
        // on the way back must neither lose it nor carry it over midnight.
        const QDateTime dateTime(QDate(2023, 11, 5), QTime(23, 59, 59, 999));
        QCOMPARE(FromDateValue(ToDateValue(dateTime)), dateTime);
        QVERIFY(ToDateValue(dateTime) < ToDateValue(QDateTime(QDate(2023, 11, 6), QTime(0, 0))));
    }

    void shortDateFormatIsTheLocalesWithAFourDigitYear() {
        QCOMPARE(ShortDateFormat(), QStringLiteral("dd.MM.yyyy"));
    }

    void shortDateFormatWidensATwoDigitYear() {
        // The default locale belongs to the whole process. All values are collected first and the
        // locale restored before the first check, because a failed check returns at once and would
        // leave the American format to the later tests.
        const QLocale previous;
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QString usFormat = QLocale().dateFormat(QLocale::ShortFormat);
        const QString format = ShortDateFormat();
        const QString text = DateToStr(45366.5);
        QLocale::setDefault(previous);

        // These two checks guard the premise: if the platform's format already had four digits,
        // the comparison after them would prove nothing.
        QVERIFY2(usFormat.contains(QStringLiteral("yy")), qPrintable(usFormat));
        QVERIFY(!usFormat.contains(QStringLiteral("yyyy")));
        QCOMPARE(format, QString(usFormat).replace(QStringLiteral("yy"), QStringLiteral("yyyy")));
        QVERIFY2(text.endsWith(QStringLiteral("2024")), qPrintable(text));
    }

    void dateToStrWritesTheDayOnly() {
        QCOMPARE(DateToStr(45366.75), QStringLiteral("15.03.2024"));
        QCOMPARE(DateToStr(2.0), QStringLiteral("01.01.1900"));
    }

    void strToDateReadsTheDayAtMidnight() {
        // The second check goes through DateToStr from 45366.75, so the time of day is lost on the
        // way and the result is midnight.
        QCOMPARE(StrToDate(QStringLiteral("15.03.2024")), 45366.0);
        QCOMPARE(StrToDate(DateToStr(45366.75)), 45366.0);
    }

    void strToDateRefusesWhatIsNotADate_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("word") << "abc";
        QTest::newRow("day out of range") << "32.01.2024";
        QTest::newRow("month out of range") << "15.13.2024";
        // 2023 is not a leap year, so the day is within a month's usual range and fails only
        // against the calendar.
        QTest::newRow("29 February of a common year") << "29.02.2023";
        QTest::newRow("other separators") << "2024/03/15";
    }
    void strToDateRefusesWhatIsNotADate() {
        QFETCH(QString, text);
        QCOMPARE(ErrorOf([&] { StrToDate(text); }),
                 QStringLiteral("'%1' is not a valid date").arg(text));
    }
};

QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
