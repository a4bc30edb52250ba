// SPDX-License-Identifier: GPL-3.0-or-later
// The recovery pair kept from the event loop: a change is written once its
// wait is over, a burst of changes once, at once when flushed; a pair goes
// at once when nothing is left unsaved, and nothing pending is written after.

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"
#include "support/SeasonLeague.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

constexpr std::chrono::milliseconds kDelay(100);

League Named(const QString& name) {
    return TestLeague({.name = name, .teams = TeamsNamed({"Арсенал", "Челси"})});
}

// The league's name each pair under root holds, by its note; empty: no pair.
QStringList PairsHeld(const QString& root) {
    QStringList names;
    const QDir dir(root);
    for (const QString& folder : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile note(QDir(dir.filePath(folder)).filePath(QStringLiteral("note.json")));
        if (!note.open(QIODevice::ReadOnly)) continue;
        names << QJsonDocument::fromJson(note.readAll()).object().value("league").toString();
    }
    return names;
}

}  // namespace

class TestRecoveryKeeper : public QObject {
    Q_OBJECT

private slots:
    // The pair is the program's own table file: the players, their events
    // and bans come back whole with the rest of the work.
    void aPairLeftBehindKeepsThePlayers() {
        QTemporaryDir root;
        League league = SeasonLeague(4, 2);
        league.People = InventedPlayers(league, 5, 6);
        {
            RecoveryWriter writer(root.path());
            writer.write(league, true, {}, {});
        }
        std::vector<LeftWork> left = TakeLeftWork(root.path());
        QCOMPARE(left.size(), size_t{1});
        const League back = ReadLeftWork(left[0], League{});
        QCOMPARE(back.People, league.People);
        QVERIFY(SameTable(back, league));
    }

    void aChangeIsWrittenFromTheEventLoopOnceItsWaitIsOver() {
        QTemporaryDir root;
        RecoveryKeeper keeper(root.path(), kDelay);
        keeper.keep(Named("Лига"), false, {}, {});
        // The command that changed the league writes nothing.
        QCOMPARE(PairsHeld(root.path()), QStringList());
        QVERIFY(keeper.pending());
        QTRY_COMPARE(PairsHeld(root.path()), QStringList{"Лига"});
        QVERIFY(!keeper.pending());
    }

    void aBurstOfChangesIsWrittenOnceAsItEnds() {
        QTemporaryDir root;
        RecoveryKeeper keeper(root.path(), kDelay);
        for (const char* name : {"Первая", "Вторая", "Третья"})
            keeper.keep(Named(QString::fromUtf8(name)), false, {}, {});
        QTRY_COMPARE(PairsHeld(root.path()), QStringList{"Третья"});
        // One pair, its first generation: the burst was one write.
        const QString folder =
            QDir(root.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        QVERIFY(QFile::exists(QDir(root.filePath(folder)).filePath("table-1.ftb")));
        QVERIFY(!QFile::exists(QDir(root.filePath(folder)).filePath("table-2.ftb")));
    }

    void flushWritesAtOnce() {
        QTemporaryDir root;
        RecoveryKeeper keeper(root.path(), std::chrono::hours(1));
        keeper.keep(Named("Лига"), false, {}, {});
        keeper.flush();
        QCOMPARE(PairsHeld(root.path()), QStringList{"Лига"});
        QVERIFY(!keeper.pending());
    }

    void workThePairHoldsWaitsForNothing() {
        QTemporaryDir root;
        RecoveryKeeper keeper(root.path(), kDelay);
        keeper.keep(Named("Лига"), true, {}, {});
        keeper.flush();
        keeper.keep(Named("Лига"), true, {}, {});
        QVERIFY(!keeper.pending());
        // Changed and changed back before the wait ended: nothing to write.
        keeper.keep(Named("Другая"), true, {}, {});
        keeper.keep(Named("Лига"), true, {}, {});
        QVERIFY(!keeper.pending());
        // The fixture entry and the files as read are part of the work.
        keeper.keep(Named("Лига"), false, {}, {});
        QVERIFY(keeper.pending());
        FileFingerprint read;
        read.exists = true;
        read.size = 10;
        keeper.keep(Named("Лига"), true, read, {});
        QVERIFY(keeper.pending());
    }

    void droppingRemovesThePairAtOnceAndWritesNothingLater() {
        QTemporaryDir root;
        RecoveryKeeper keeper(root.path(), kDelay);
        keeper.keep(Named("Лига"), false, {}, {});
        keeper.flush();
        keeper.keep(Named("Другая"), false, {}, {});
        keeper.drop();
        QCOMPARE(PairsHeld(root.path()), QStringList());
        QVERIFY(!keeper.pending());
        QTest::qWait(3 * static_cast<int>(kDelay.count()));
        QCOMPARE(PairsHeld(root.path()), QStringList());
    }

    void aFailedWriteLeavesNoPairAndTheNextChangeTriesAgain() {
        QTemporaryDir dir;
        // The root cannot be made: a file stands where its folder would.
        const QString root = dir.filePath("recovery");
        QFile blocker(root);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        RecoveryKeeper keeper(root, kDelay);
        keeper.keep(Named("Лига"), false, {}, {});
        keeper.flush();
        QVERIFY(!keeper.pending());
        QVERIFY(QFile::remove(root));
        keeper.keep(Named("Лига"), false, {}, {});
        QVERIFY(keeper.pending());
        keeper.flush();
        QCOMPARE(PairsHeld(root), QStringList{"Лига"});
    }
};

QTEST_GUILESS_MAIN(TestRecoveryKeeper)
#include "tst_recoverykeeper.moc"
