// SPDX-License-Identifier: GPL-3.0-or-later
#include <QtTest>

#include "files/Cp1251.h"

using namespace tabloved;

class TestCodePage : public QObject {
    Q_OBJECT

private slots:
    void fitsCodePageTellsWhatTheFilesCanHold_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Russian") << QStringLiteral("Ёжик в тумане, Калининград") << true;
        QTest::newRow("numero and euro signs") << QStringLiteral("№ 5 €") << true;
        QTest::newRow("Latin with accent") << QStringLiteral("Café") << false;
        QTest::newRow("Chinese") << QStringLiteral("北京") << false;
        QTest::newRow("emoji") << QStringLiteral("Гол \U0001F600") << false;
    }

    void fitsCodePageTellsWhatTheFilesCanHold() {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(FitsCodePage(text), fits);
    }

    void everyByteReadsAndWritesBackUnchanged() {
        QByteArray bytes;
        for (int b = 0; b < 256; ++b) bytes.append(static_cast<char>(b));
        const QString text = FromCodePage(bytes);
        QCOMPARE(text.size(), 256);
        QCOMPARE(ToCodePage(text), bytes);
        QVERIFY(FitsCodePage(text));
    }

    void russianLettersAreSingleBytes() {
        QCOMPARE(ToCodePage(QStringLiteral("Аяё")), QByteArray("\xC0\xFF\xB8"));
        QCOMPARE(FromCodePage("\xC0\xFF\xB8"), QStringLiteral("Аяё"));
    }
};

QTEST_GUILESS_MAIN(TestCodePage)
#include "tst_codepage.moc"
