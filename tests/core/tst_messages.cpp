// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every message follows: the Russian plural, a value quoted to 60
// characters, the tail of a long list and the line a fault names.

#include <QtTest>

#include "league/Messages.h"

using namespace tabloved;

namespace {

// A text of n characters, all «я».
QString Letters(int n) {
    // The letter is one UTF-16 unit, so the size of the string is n as well.
    return QString(n, u'я');
}

// U+1F600, one character made of two UTF-16 units.
const QString kTwoUnits = QString::fromUtf16(u"\U0001F600");

}  // namespace

class TestMessages : public QObject {
    Q_OBJECT

private slots:
    // The last two digits come first: 11, 12, 14 and 111 take the third form although they end in
    // 1, 2 or 4. Otherwise 1 takes the first form, 2 and 4 the second, 0 and 5 the third. The sign
    // is ignored, so -12 goes with 12.
    void russianPluralChoosesTheFormByTheLastDigits_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("form");
        const QList<QPair<int, const char*>> table = {
            {0, "туров"},  {1, "тур"},    {2, "тура"},    {4, "тура"}, {5, "туров"},
            {11, "туров"}, {12, "туров"}, {14, "туров"},  {21, "тур"}, {22, "тура"},
            {25, "туров"}, {101, "тур"},  {111, "туров"}, {-1, "тур"}, {-12, "туров"},
        };
        for (const auto& [n, form] : table)
            QTest::newRow(qPrintable(QString::number(n))) << n << QString::fromUtf8(form);
    }
    void russianPluralChoosesTheFormByTheLastDigits() {
        QFETCH(int, n);
        QFETCH(QString, form);
        // The forms are passed in the order used with 1, with 2 and with 5.
        QCOMPARE(RussianPlural(n, QStringLiteral("тур"), QStringLiteral("тура"),
                               QStringLiteral("туров")),
                 form);
    }

    void aValueIsShownToSixtyCharacters_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("quoted");
        // clang-format off
        QTest::newRow("empty") << QString() << QString() << QStringLiteral("«»");
        QTest::newRow("59") << Letters(59) << Letters(59) << "«" + Letters(59) + "»";
        QTest::newRow("60") << Letters(60) << Letters(60) << "«" + Letters(60) + "»";
        QTest::newRow("61") << Letters(61) << Letters(60) + "…" << "«" + Letters(60) + "…»";
        QTest::newRow("a pair whose halves would be cut apart") << Letters(59) + kTwoUnits + "я" << Letters(59) + "…" << "«" + Letters(59) + "…»";
        QTest::newRow("a pair ending at the cut") << Letters(58) + kTwoUnits + "я" << Letters(58) + kTwoUnits + "…" << "«" + Letters(58) + kTwoUnits + "…»";
        QTest::newRow("a pair within 60") << Letters(58) + kTwoUnits << Letters(58) + kTwoUnits << "«" + Letters(58) + kTwoUnits + "»";
        // Only the quoted form keeps to one line.
        QTest::newRow("line breaks and a tab") << QStringLiteral("a\nb\r\tc") << QStringLiteral("a\nb\r\tc") << QStringLiteral("«a b  c»");
        // clang-format on
    }
    void aValueIsShownToSixtyCharacters() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        QFETCH(QString, quoted);
        QCOMPARE(ValueInMessage(value), shown);
        QCOMPARE(QuotedValue(value), quoted);
    }

    // The lists are cut to 3 lines and the tail comes in addition, so 4 lines still give 4
    // entries, and 25 give 3 and a tail counting 22.
    void aLongListShowsItsFirstLinesThenHowManyMore_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("none") << 0 << QStringList();
        QTest::newRow("fewer than shown") << 2 << QStringList{"1", "2"};
        QTest::newRow("as many as shown") << 3 << QStringList{"1", "2", "3"};
        QTest::newRow("one more") << 4 << QStringList{"1", "2", "3", "… и ещё 1"};
        QTest::newRow("many more") << 25 << QStringList{"1", "2", "3", "… и ещё 22"};
    }
    void aLongListShowsItsFirstLinesThenHowManyMore() {
        QFETCH(int, count);
        QFETCH(QStringList, shown);
        QStringList lines;
        // Numbered lines show that the first ones are kept, in their order.
        for (int k = 1; k <= count; ++k) lines.append(QString::number(k));
        QCOMPARE(FirstLines(lines, 3), shown);
    }

    // The number and the text have to be put in together: filling them in one after the other
    // would let the second step replace a %1 that belongs to the text.
    void aLineFaultNamesItsLineAndKeepsItsTextAsWritten() {
        QCOMPARE(LineFault(7, QStringLiteral("мало полей: 3 из 4")),
                 QStringLiteral("Строка 7: мало полей: 3 из 4"));
        // A value in the text that looks like a placeholder stays as it is.
        QCOMPARE(LineFault(12, QStringLiteral("неизвестная команда «%1 %2»")),
                 QStringLiteral("Строка 12: неизвестная команда «%1 %2»"));
    }

    // The conversion's own text stays first and whole; the line is the
    // second line of the message, which a box shows below it.
    void aConversionFaultKeepsItsTextAndNamesTheLineBelowIt() {
        QCOMPARE(ConversionFault(3, QStringLiteral("'0x10' is not a valid integer value")),
                 QStringLiteral("'0x10' is not a valid integer value\rСтрока 3"));
        QCOMPARE(ConversionFault(12, QStringLiteral("'%1' is not a valid date")),
                 QStringLiteral("'%1' is not a valid date\rСтрока 12"));
    }
};

QTEST_GUILESS_MAIN(TestMessages)
#include "tst_messages.moc"
