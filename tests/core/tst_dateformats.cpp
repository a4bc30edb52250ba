// Dates in files are read and written in the short date format of the
// locale; the common numeric formats take a quick path of their own, which
// must agree with QLocale on every day it writes and every text it reads.

#include <QDate>
#include <QLocale>
#include <QtTest>

#include "league/DateValue.h"
#include "support/FileTestSupport.h"
#include "support/RussianDates.h"

namespace {
const QDate kEpoch(1899, 12, 30);
}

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
            QCOMPARE(text, QLocale().toString(day, format));
            QCOMPARE(StrToDate(text), static_cast<double>(kEpoch.daysTo(day)));
        }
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
