// SPDX-License-Identifier: GPL-3.0-or-later
// The names a save dialog offers: the league's name with the characters no
// file name may hold left out, and what the file holds after a dash.

#include <QtTest>

#include "files/SaveNames.h"

using namespace tabloved;

// Qt runs leagueNamesBecomeSafeFileNames once for every row its _data twin adds, so a new rule for
// names needs just a row.
class TestSaveNames : public QObject {
    Q_OBJECT

private slots:
    void leagueNamesBecomeSafeFileNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("safe");
        // clang-format off
        QTest::newRow("plain") << QStringLiteral("Высшая лига") << QStringLiteral("Высшая лига");
        // Forbidden characters go with nothing put in their place: 2025/26 closes up to 202526,
        // while the space after the colon stays.
        QTest::newRow("slashes and a colon") << QStringLiteral("Лига 2025/26: весна\\осень") << QStringLiteral("Лига 202526 веснаосень");
        // Dropping the signs leaves a space at the end, which must go too, so trimming has to
        // follow the dropping.
        QTest::newRow("Windows' reserved signs") << QStringLiteral("«Кубок» *?\"<>|") << QStringLiteral("«Кубок»");
        QTest::newRow("control characters") << QStringLiteral("Лига\t1\x1a") << QStringLiteral("Лига1");
        // The name ends in a space, three dots and a space: trimming spaces once and then dots
        // once would still leave a space.
        QTest::newRow("spaces and final dots trimmed") << QStringLiteral("  Лига им. Иванова ... ") << QStringLiteral("Лига им. Иванова");
        QTest::newRow("dots inside stay") << QStringLiteral("Л.И.Г.А") << QStringLiteral("Л.И.Г.А");
        // With no character left the name falls back to Лига instead of being empty.
        QTest::newRow("nothing left") << QStringLiteral("//??") << QStringLiteral("Лига");
        QTest::newRow("empty") << QString() << QStringLiteral("Лига");
        QTest::newRow("only dots") << QStringLiteral("..") << QStringLiteral("Лига");
        // clang-format on
    }
    void leagueNamesBecomeSafeFileNames() {
        QFETCH(QString, name);
        QFETCH(QString, safe);
        QCOMPARE(SafeFileName(name), safe);
    }

    void suggestedNamesSayWhatTheFileHolds() {
        // An empty second argument leaves out the dash along with the text.
        QCOMPARE(SuggestedFileName(QStringLiteral("Лига"), {}, QStringLiteral(".fkl")),
                 QStringLiteral("Лига.fkl"));
        QCOMPARE(SuggestedFileName(QStringLiteral("Лига: 2026"), QStringLiteral("таблица"),
                                   QStringLiteral(".html")),
                 QStringLiteral("Лига 2026 — таблица.html"));
    }
};

QTEST_GUILESS_MAIN(TestSaveNames)
#include "tst_savenames.moc"
