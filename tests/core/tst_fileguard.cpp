// SPDX-License-Identifier: GPL-3.0-or-later
// What keeps two windows from losing each other's work on one file: the lock
// file that tells a second window the file is open, and the fingerprint that
// tells a save the file changed on disk since it was read or written.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#ifndef Q_OS_WIN
#include <sys/wait.h>
#endif

#include "files/FileGuard.h"
#include "support/FileTestSupport.h"

using namespace tabloved;

namespace {

// Moves the file's modification time, its bytes left alone.
bool SetModified(const QString& path, const QDateTime& time) {
    // ReadWrite keeps the contents; WriteOnly by itself would truncate the file. The file has to
    // be open for setFileTime to work.
    QFile file(path);
    return file.open(QIODevice::ReadWrite) &&
           file.setFileTime(time, QFileDevice::FileModificationTime);
}

}  // namespace

// The tests share one temporary folder but each uses its own file names there, so none meets a
// lock or file left by another.
class TestFileGuard : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    // When this fails, Qt Test runs none of the tests below.
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void aSaveSeesWhatChangedOnDiskSinceTheFileWasRead_data() {
        QTest::addColumn<QByteArray>("now");
        QTest::addColumn<int>("secondsLater");
        QTest::addColumn<bool>("changed");
        QTest::newRow("untouched") << QByteArray(">Лига\r\n") << 0 << false;
        // In UTF-8 both texts take 11 bytes (1 for the sign, 8 for four letters, 2 for the line
        // break), so with the time equal too, only the contents can give the change away.
        QTest::newRow("other bytes, same size and time") << QByteArray(">Лигб\r\n") << 0 << true;
        QTest::newRow("longer, same time") << QByteArray(">Лига 2\r\n") << 0 << true;
        // The reverse case: a newer time counts as a change even though the bytes match.
        QTest::newRow("same bytes written later") << QByteArray(">Лига\r\n") << 5 << true;
        QTest::newRow("emptied") << QByteArray() << 5 << true;
    }
    void aSaveSeesWhatChangedOnDiskSinceTheFileWasRead() {
        QFETCH(QByteArray, now);
        QFETCH(int, secondsLater);
        QFETCH(bool, changed);
        const QString path = Path(QStringLiteral("changed.ftb"));
        // A minute back, so that even the row five seconds later stays in the past and differs
        // from the time a fresh write would leave.
        const QDateTime readAt = QDateTime::currentDateTimeUtc().addSecs(-60);
        QVERIFY(WriteBytes(path, QByteArray(">Лига\r\n")));
        QVERIFY(SetModified(path, readAt));
        const FileFingerprint known = FingerprintOfFile(path);
        QVERIFY(known.exists);
        QCOMPARE(known.size, qint64(QByteArray(">Лига\r\n").size()));

        QVERIFY(WriteBytes(path, now));
        // The write above stamped the file with the current time. Setting it back from the same
        // base leaves each row only the difference it names; otherwise "untouched" would differ in
        // time as well.
        QVERIFY(SetModified(path, readAt.addSecs(secondsLater)));
        QCOMPARE(ChangedSince(known, FingerprintOfFile(path)), changed);
    }

    void aFileGoneOrNeverReadAsksNothing() {
        const QString path = Path(QStringLiteral("gone.ftb"));
        QVERIFY(WriteBytes(path, "!07.04.2007,1,1,2,0,0,\r\n"));
        const FileFingerprint known = FingerprintOfFile(path);
        QVERIFY(QFile::remove(path));
        const FileFingerprint gone = FingerprintOfFile(path);
        QVERIFY(!gone.exists);
        // Writing where nothing is any more replaces nothing.
        QVERIFY(!ChangedSince(known, gone));
        // A default fingerprint stands for a file never read, and reports no change even against
        // one that was there.
        QVERIFY(!ChangedSince(FileFingerprint{}, known));
    }

    void theLockFileStandsHiddenBesideTheFile_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("lock");
        // clang-format off
        QTest::newRow("table") << "/home/u/liga.ftb" << "/home/u/.liga.ftb.lock";
        // The dot goes before the file name, not the folder, and ".lock" follows the full name
        // with its extension, so a table and a calendar of the same name get separate locks.
        QTest::newRow("calendar, Cyrillic name") << "/tmp/лига 2/кал.fkl" << "/tmp/лига 2/.кал.fkl.lock";
        // clang-format on
    }
    void theLockFileStandsHiddenBesideTheFile() {
        QFETCH(QString, file);
        QFETCH(QString, lock);
        // Absolute on Windows too, where "/home" is on the current drive.
        QCOMPARE(LockPathFor(file), QFileInfo(lock).absoluteFilePath());
    }

    void aHeldFileKeepsOtherWindowsOutUntilReleased() {
        const QString path = Path(QStringLiteral("held.ftb"));
        QVERIFY(WriteBytes(path, ">L\r\n"));
        {
            // Two holds in one process play the two windows. The block ends their lives before the
            // last checks, which rely on the destructor releasing the lock.
            FileHold first;
            QCOMPARE(first.take(path), FileHold::Outcome::Held);
            QVERIFY(first.held());
            QCOMPARE(first.path(), path);
            QVERIFY(QFileInfo::exists(LockPathFor(path)));

            FileHold second;
            // A refused take leaves the object empty but usable: the same one succeeds below once
            // the first hold is released.
            QCOMPARE(second.take(path), FileHold::Outcome::HeldElsewhere);
            QVERIFY(!second.held());

            first.release();
            QVERIFY(!QFileInfo::exists(LockPathFor(path)));
            QCOMPARE(second.take(path), FileHold::Outcome::Held);

            // A hold moved on is still one hold.
            FileHold moved = std::move(second);
            QVERIFY(moved.held());
            // The refusal shows that the lock survived the move.
            QCOMPARE(first.take(path), FileHold::Outcome::HeldElsewhere);
        }
        // Closing the window lets the lock go.
        QVERIFY(!QFileInfo::exists(LockPathFor(path)));
        QVERIFY(QFileInfo::exists(path));
    }

    // Neither file is ever written, so a path can be held before anything exists there.
    void takingAnotherFileLetsTheFirstGo() {
        const QString a = Path(QStringLiteral("a.ftb"));
        const QString b = Path(QStringLiteral("b.ftb"));
        FileHold hold;
        QCOMPARE(hold.take(a), FileHold::Outcome::Held);
        QCOMPARE(hold.take(b), FileHold::Outcome::Held);
        QVERIFY(!QFileInfo::exists(LockPathFor(a)));
        QVERIFY(QFileInfo::exists(LockPathFor(b)));
    }

    void aLockLeftByACrashedProgramIsTakenOver() {
        const QString path = Path(QStringLiteral("crashed.ftb"));
        QVERIFY(WriteBytes(path, ">L\r\n"));
#ifdef Q_OS_WIN
        QSKIP("fork() is POSIX; QLockFile takes a dead program's lock over the same way");
#else
        // A program that takes the lock and dies without letting it go.
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QLockFile lock(LockPathFor(path));
            // _exit runs no destructors, so QLockFile cannot remove its file. The exit status
            // tells the parent whether the lock was taken.
            _exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        // Waiting also reaps the child; until then its process ID would still exist and the lock
        // would not look abandoned.
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFileInfo::exists(LockPathFor(path)));

        FileHold hold;
        QCOMPARE(hold.take(path), FileHold::Outcome::Held);
#endif
    }

    void aFolderThatTakesNoNewFileGivesNoLock() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        const QString folder = Path(QStringLiteral("readonly"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/l.ftb");
        QVERIFY(WriteBytes(path, ">L\r\n"));
        // Reading and entering stay allowed, so the file written above can still be reached, but
        // no new entry can be created beside it.
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        FileHold hold;
        // The outcome is kept and compared only after the permissions are restored: a failing
        // QCOMPARE returns at once, and the temporary folder could not then be cleared.
        const FileHold::Outcome outcome = hold.take(path);
        QFile::setPermissions(
            folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QCOMPARE(outcome, FileHold::Outcome::NotLockable);
        QVERIFY(!hold.held());
    }
};

QTEST_GUILESS_MAIN(TestFileGuard)
#include "tst_fileguard.moc"
