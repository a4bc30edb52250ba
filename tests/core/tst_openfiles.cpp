// SPDX-License-Identifier: GPL-3.0-or-later
// The files one window has open: a file it holds another window may open
// only by asking, until it is let go; a file changed on disk since the
// window read it is told apart from one left alone.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "files/OpenFiles.h"

using namespace tabloved;

namespace {

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

}  // namespace

class TestOpenFiles : public QObject {
    Q_OBJECT

private slots:
    void aFileOneWindowHoldsIsOpenedElsewhereOnlyByAsking() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liga.ftb");
        Write(path, "x");
        OpenFiles mine;
        OpenFiles other;
        QVERIFY(mine.take(path));
        QVERIFY(mine.holds(path));
        // Held by this window already: taken again without asking.
        QVERIFY(mine.take(dir.path() + "/./liga.ftb"));
        QVERIFY(!other.take(path));
        QVERIFY(!other.holds(path));
        // Let go: the other window opens it and holds it.
        mine.holdOnly({});
        QVERIFY(!mine.holds(path));
        QVERIFY(other.take(path));
        QVERIFY(other.holds(path));
    }

    // Names the system takes for one file reach one lock file: the window
    // that holds the file under one of them is not another window under the
    // other. A row whose names are two files here is skipped.
    void aFileHeldIsTakenAgainWithoutAskingUnderAnotherOfItsNames_data() {
        QTest::addColumn<QString>("other");
        QTest::newRow("through a linked folder") << QStringLiteral("link/liga.ftb");
        QTest::newRow("in other capitals") << QStringLiteral("real/LIGA.FTB");
    }
    void aFileHeldIsTakenAgainWithoutAskingUnderAnotherOfItsNames() {
        QFETCH(QString, other);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("real"));
        const QString path = dir.filePath("real/liga.ftb");
        Write(path, "x");
        QFile::link(dir.filePath("real"), dir.filePath("link"));
        other = dir.filePath(other);
        if (!QFileInfo::exists(other)) QSKIP("the system takes these names for two files");
        OpenFiles mine;
        QVERIFY(mine.take(path));
        QVERIFY(mine.take(other));
        QVERIFY(mine.holds(other));
        mine.remember(path);
        QCOMPARE(mine.known(other), mine.known(path));
        // Another window asks under either name.
        OpenFiles second;
        QVERIFY(!second.take(other));
        // Held under both names, the file is let go at once.
        mine.holdOnly({path, other});
        QVERIFY(mine.holds(path));
        mine.holdOnly({});
        QVERIFY(second.take(other));
    }

    void holdingOnlyTheLeaguesFilesTakesOverOnesFreedSince() {
        QTemporaryDir dir;
        const QString table = dir.filePath("liga.ftb");
        const QString calendar = dir.filePath("liga.fkl");
        const QString report = dir.filePath("other.ftb");
        OpenFiles mine;
        OpenFiles other;
        QVERIFY(other.take(table));
        QVERIFY(mine.take(report));
        // Opened although the other window held it: not held yet.
        mine.holdOnly({table, calendar, QString()});
        QVERIFY(!mine.holds(table));
        QVERIFY(mine.holds(calendar));
        QVERIFY(!mine.holds(report));
        other.holdOnly({});
        mine.holdOnly({table, calendar});
        QVERIFY(mine.holds(table));
    }

    void aFileChangedOnDiskIsToldApartFromOneLeftAlone() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liga.ftb");
        Write(path, "first");
        OpenFiles files;
        // Nothing known, nothing to compare.
        QVERIFY(!files.changedOnDisk(path));
        QCOMPARE(files.known(path), FileFingerprint{});
        QCOMPARE(files.known(QString()), FileFingerprint{});
        files.remember(path);
        QVERIFY(files.known(path).exists);
        QCOMPARE(files.known(dir.path() + "/./liga.ftb"), files.known(path));
        QVERIFY(!files.changedOnDisk(path));
        Write(path, "second, longer");
        QVERIFY(files.changedOnDisk(path));
        files.remember(path);
        QVERIFY(!files.changedOnDisk(path));
        // A file that is gone holds nothing to lose.
        QVERIFY(QFile::remove(path));
        QVERIFY(!files.changedOnDisk(path));
    }

    void aRestoredWorkKnowsItsFilesAsItsNoteHasThem() {
        QTemporaryDir dir;
        const QString path = dir.filePath("liga.ftb");
        Write(path, "now");
        FileFingerprint then;
        then.exists = true;
        then.size = 3;
        OpenFiles files;
        files.rememberAs(path, then);
        QCOMPARE(files.known(path), then);
        QVERIFY(files.changedOnDisk(path));
        // A note without the file's fingerprint leaves it unknown.
        OpenFiles other;
        other.rememberAs(path, FileFingerprint{});
        QCOMPARE(other.known(path), FileFingerprint{});
        QVERIFY(!other.changedOnDisk(path));
    }
};

QTEST_GUILESS_MAIN(TestOpenFiles)
#include "tst_openfiles.moc"
