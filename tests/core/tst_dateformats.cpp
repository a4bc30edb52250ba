// Dates in files are read and written in the short date format of the
// locale, in Latin digits and without direction marks; the common numeric
// formats take a quick path of their own, which must agree with QLocale on
// every day it writes and every text it reads. Dates of files written under
// another locale are read as dd.MM.yyyy or yyyy-MM-dd.

#include <QBuffer>
#include <QDate>
#include <QLocale>
#include <QtTest>

#include "files/TableFile.h"
#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"

using namespace tabloved;

namespace {
const QDate kEpoch(1899, 12, 30);

double Value(QDate day) {
    return static_cast<double>(kEpoch.daysTo(day));
}

// The locale's own text with Latin digits and without direction marks.
QString Latin(const QString& text) {
    QString latin;
    for (const QChar c : text) {
        if (c == QChar(0x200E) || c == QChar(0x200F) || c == QChar(0x061C)) continue;
        latin += c.isDigit() ? QChar(u'0' + c.digitValue()) : c;
    }
    return latin;
}

bool FitsAscii(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x80) return false;
    return true;
}
}  // namespace

class TestDateFormats : public QObject {
    Q_OBJECT

    QLocale previous_;

private slots:
    void cleanup() { QLocale::setDefault(previous_); }

    void datesAreWrittenAndReadAsTheLocaleDoes_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("ru_RU dd.MM.yyyy") << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("en_US M/d/yy") << QLocale(QLocale::English, QLocale::UnitedStates);
        QTest::newRow("en_GB dd/MM/yyyy") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("zh_CN yyyy/M/d") << QLocale(QLocale::Chinese, QLocale::China);
        QTest::newRow("sv_SE yyyy-MM-dd") << QLocale(QLocale::Swedish, QLocale::Sweden);
        QTest::newRow("ko_KR yyyy. M. d.") << QLocale(QLocale::Korean, QLocale::SouthKorea);
        QTest::newRow("ar_EG other digits") << QLocale(QLocale::Arabic, QLocale::Egypt);
    }

    void datesAreWrittenAndReadAsTheLocaleDoes() {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        const QString format = ShortDateFormat();
        // Every 37th day from year 1 to 9999, and every day around today.
        QList<QDate> days;
        for (QDate day(1, 1, 1); day.year() <= 9999; day = day.addDays(37)) days.append(day);
        for (QDate day(1999, 12, 1); day.year() <= 2030; day = day.addDays(1)) days.append(day);
        for (const QDate& day : days) {
            const QString text = DateToStr(static_cast<double>(kEpoch.daysTo(day)));
            QCOMPARE(text, Latin(QLocale().toString(day, format)));
            QCOMPARE(StrToDate(text), static_cast<double>(kEpoch.daysTo(day)));
        }
    }

    void datesKeepLatinDigitsAndReadAcrossLocales_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("written");  // 7 April 2007
        QTest::newRow("ru_RU") << QLocale(QLocale::Russian, QLocale::Russia) << "07.04.2007";
        QTest::newRow("en_US") << QLocale(QLocale::English, QLocale::UnitedStates) << "4/7/2007";
        QTest::newRow("de_DE") << QLocale(QLocale::German, QLocale::Germany) << "07.04.2007";
        QTest::newRow("C") << QLocale::c() << "7 Apr 2007";
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "7/4/2007";
        QTest::newRow("fa_IR") << QLocale(QLocale::Persian, QLocale::Iran) << "2007/4/7";
    }

    void datesKeepLatinDigitsAndReadAcrossLocales() {
        QFETCH(QLocale, locale);
        QFETCH(QString, written);
        QLocale::setDefault(locale);
        const QDate april7(2007, 4, 7);
        QCOMPARE(DateToStr(Value(april7) + 0.75), written);

        for (QDate day(1900, 1, 1); day.year() <= 2100; day = day.addDays(13)) {
            const QString text = DateToStr(Value(day));
            QVERIFY2(FitsAscii(text), qPrintable(text));
            QCOMPARE(StrToDate(text), Value(day));
            // The locale's own text, with its digits and marks, reads too.
            QCOMPARE(StrToDate(locale.toString(day, ShortDateFormat())), Value(day));
        }
        // Files written where dates are dd.MM.yyyy or yyyy-MM-dd.
        QCOMPARE(StrToDate(u"07.04.2007"), Value(april7));
        QCOMPARE(StrToDate(u"2007-04-07"), Value(april7));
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
        QVERIFY(!buffer.data().contains('\x1a'));
        QVERIFY(buffer.data().contains(written.toLatin1()));
        buffer.close();
        buffer.open(QIODevice::ReadOnly);
        League read;
        LoadTable(read, buffer);
        QCOMPARE(read.Results[1].date, Value(april7));
    }

    void textsOutsideTheWrittenFormAreLeftToTheLocale_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("no leading zero") << "7.4.2007";
        QTest::newRow("three-digit day") << "007.04.2007";
        QTest::newRow("two-digit year") << "07.04.07";
        QTest::newRow("five-digit year") << "07.04.20070";
        QTest::newRow("year zero") << "07.04.0000";
        QTest::newRow("blank before") << " 07.04.2007";
        QTest::newRow("blank after") << "07.04.2007 ";
        QTest::newRow("other separator") << "07/04/2007";
        QTest::newRow("30 February") << "30.02.2008";
        QTest::newRow("29 February of a leap year") << "29.02.2008";
        QTest::newRow("sign") << "+7.04.2007";
    }

    void textsOutsideTheWrittenFormAreLeftToTheLocale() {
        QFETCH(QString, text);
        UseRussianDates();
        const QDate expected = QLocale().toDate(text, ShortDateFormat());
        const QString error = ErrorOf([&] { StrToDate(text); });
        if (expected.isValid()) {
            QCOMPARE(error, QString());
            QCOMPARE(StrToDate(text), static_cast<double>(kEpoch.daysTo(expected)));
        } else {
            QCOMPARE(error, QStringLiteral("'%1' is not a valid date").arg(text));
        }
    }
};

QTEST_GUILESS_MAIN(TestDateFormats)
#include "tst_dateformats.moc"
