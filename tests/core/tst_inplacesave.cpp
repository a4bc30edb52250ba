// SPDX-License-Identifier: GPL-3.0-or-later
// Saving in place, where the folder refuses new files but the file itself is
// writable: the previous bytes are kept beside the recovery pairs until the
// new ones are whole, put back when the write fails part-way, and left for
// the next start when the program is killed in the middle of the write.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>
#ifndef Q_OS_WIN
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "files/CalendarFile.h"
#include "files/InPlaceSave.h"
#include "files/TableFile.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

// The table or the calendar as the program writes it.
QByteArray FileBytes(const League& league, bool calendar = false) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (calendar)
        SaveCalendar(league, buffer);
    else
        SaveTable(league, buffer);
    return buffer.data();
}

// The league saved over the previous one, SeasonLeague(18, 2): another
// name (so its first line differs), more teams and two more rounds.
League NextLeague() {
    League league = SeasonLeague(20, 4);
    league.LigaName = QStringLiteral("Весна");
    return league;
}

const QDateTime kModified(QDate(2024, 5, 18), QTime(14, 30, 5, 250));

// The copies of previous content kept under the program's data folder.
int Kept() {
    return static_cast<int>(
        QDir(PreviousContentRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

}  // namespace

class TestInPlaceSave : public FileTestCase {
    Q_OBJECT

    QTemporaryDir data_;
    std::vector<QString> locked_;
    int made_ = 0;

    // The table (or the calendar) of eighteen teams and two rounds, last
    // changed at kModified, in a folder of its own that then refuses new
    // files; the file itself stays writable.
    QString LockedFile(bool calendar = false) {
        const QString folder = TempPath(QStringLiteral("locked-%1").arg(++made_));
        const QString path =
            folder + (calendar ? QStringLiteral("/liga.fkl") : QStringLiteral("/liga.ftb"));
        if (!QDir().mkpath(folder) || !WriteBytes(path, FileBytes(SeasonLeague(18, 2), calendar)))
            return {};
        QFile file(path);
        if (!file.open(QIODevice::Append) ||
            !file.setFileTime(kModified, QFileDevice::FileModificationTime))
            return {};
        locked_.push_back(folder);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }

private slots:
    void initTestCase() {
        QVERIFY(SetUpFiles());
        QVERIFY(data_.isValid());
        // The program's data folder, where the copies are kept: the test's own.
        qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    }
    void cleanup() {
        for (const QString& folder : locked_)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        locked_.clear();
        QDir(PreviousContentRoot()).removeRecursively();
    }

    void aSaveInPlaceIsWholeOrPutsThePreviousBytesBack_data() {
        QTest::addColumn<bool>("calendar");
        QTest::addColumn<bool>("cutShort");
        for (const bool calendar : {false, true}) {
            const char* file = calendar ? "calendar" : "table";
            QTest::addRow("%s written whole", file) << calendar << false;
            QTest::addRow("%s cut short by a full disk", file) << calendar << true;
        }
    }
    void aSaveInPlaceIsWholeOrPutsThePreviousBytesBack() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(bool, calendar);
        QFETCH(bool, cutShort);
        const QString path = LockedFile(calendar);
        QVERIFY(!path.isEmpty());
        const QByteArray previous = ReadBytes(path);
        League next = NextLeague();
        QString error;
        const auto save = [&] {
            error = ErrorOf([&] {
                if (calendar)
                    SaveCalendar(next, path);
                else
                    SaveTable(next, path);
            });
        };
        // Room for the copy of the previous bytes, not for the new ones.
        if (cutShort)
            UnderFileSizeLimit(previous.size(), save);
        else
            save();

        QCOMPARE(error, cutShort ? QStringLiteral("File too large") : QString());
        QCOMPARE(ReadBytes(path), cutShort ? previous : FileBytes(NextLeague(), calendar));
        // Put back as a window knew it: its first save asks nothing.
        if (cutShort) QCOMPARE(QFileInfo(path).lastModified(), kModified);
        QCOMPARE(QDir(QFileInfo(path).path()).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
        QCOMPARE(Kept(), 0);
    }

    // Without a place for the copy the file is not touched: the save is
    // refused, naming where the copy would have gone.
    void aSaveInPlaceWithNowhereToKeepTheCopyIsRefused() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        const QString path = LockedFile();
        QVERIFY(!path.isEmpty());
        const QByteArray previous = ReadBytes(path);
        QVERIFY(QDir().mkpath(PreviousContentRoot()));
        const QString root = PreviousContentRoot();
        QVERIFY(QFile::setPermissions(root, QFile::ReadOwner | QFile::ExeOwner));
        League next = NextLeague();
        const QString error = ErrorOf([&] { SaveTable(next, path); });
        QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

        QVERIFY2(error.startsWith(QStringLiteral("Не удалось записать файл ") +
                                  QDir::toNativeSeparators(root)),
                 qPrintable(error));
        QCOMPARE(ReadBytes(path), previous);
        QCOMPARE(QFileInfo(path).lastModified(), kModified);
        QCOMPARE(Kept(), 0);
    }

    // The program killed while the new bytes go in: the next start finds the
    // previous ones, unless the file shows that nothing was lost.
    void aSaveInPlaceKilledHalfWayLeavesThePreviousBytes_data() {
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("offered");
        QTest::newRow("the file left cut short") << "" << true;
        QTest::newRow("the new bytes there whole") << "new" << false;
        QTest::newRow("the previous bytes there") << "previous" << false;
    }
    void aSaveInPlaceKilledHalfWayLeavesThePreviousBytes() {
        SKIP_UNLESS_PERMISSIONS_BIND();
#ifdef Q_OS_WIN
        QSKIP("fork() and file size limits are POSIX");
#else
        QFETCH(QString, then);
        QFETCH(bool, offered);
        const QString path = LockedFile();
        QVERIFY(!path.isEmpty());
        const QByteArray previous = ReadBytes(path);
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            // Killed once the new bytes pass the previous file's size.
            KillPastFileSize(previous.size());
            League next = NextLeague();
            (void)ErrorOf([&] { SaveTable(next, path); });
            _exit(0);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFSIGNALED(status));
        QCOMPARE(WTERMSIG(status), SIGKILL);
        const QByteArray cut = ReadBytes(path);
        QCOMPARE(cut.size(), previous.size());
        QVERIFY(cut != previous);
        QCOMPARE(Kept(), 1);

        if (then == QLatin1String("new")) QVERIFY(WriteBytes(path, FileBytes(NextLeague())));
        if (then == QLatin1String("previous")) QVERIFY(WriteBytes(path, previous));
        const QByteArray before = ReadBytes(path);
        std::vector<InterruptedSave> saves = TakeInterruptedSaves(PreviousContentRoot());
        QCOMPARE(ReadBytes(path), before);
        if (!offered) {
            QCOMPARE(saves.size(), size_t{0});
            QCOMPARE(Kept(), 0);
            return;
        }
        QCOMPARE(saves.size(), size_t{1});
        QCOMPARE(saves[0].file, path);
        QVERIFY(saves[0].started.isValid());
        QVERIFY(saves[0].started <= QDateTime::currentDateTime());
        QCOMPARE(ReadBytes(saves[0].copy), previous);
        // Taken while this program decides: not offered twice.
        QCOMPARE(TakeInterruptedSaves(PreviousContentRoot()).size(), size_t{0});
        RestorePreviousContent(saves[0]);
        QCOMPARE(ReadBytes(path), previous);
        QCOMPARE(QFileInfo(path).lastModified(), kModified);
        QCOMPARE(Kept(), 0);
#endif
    }

    // A save killed as it removed its copy leaves the copy's lock alone;
    // the next start clears it, and never the lock of a save still running.
    void aLockLeftWithoutItsCopyIsCleared() {
#ifdef Q_OS_WIN
        QSKIP("fork() is POSIX; QLockFile takes a dead program's lock over the same way");
#else
        QVERIFY(QDir().mkpath(PreviousContentRoot()));
        const QString left = QDir(PreviousContentRoot()).filePath(QStringLiteral("1-2-3.lock"));
        const pid_t child = fork();
        QVERIFY(child >= 0);
        if (child == 0) {
            QLockFile lock(left);
            _exit(lock.tryLock(0) ? 0 : 1);
        }
        int status = 0;
        QCOMPARE(waitpid(child, &status, 0), child);
        QVERIFY(WIFEXITED(status));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(QFileInfo::exists(left));
        QLockFile running(QDir(PreviousContentRoot()).filePath(QStringLiteral("4-5-6.lock")));
        QVERIFY(running.tryLock(0));

        QCOMPARE(TakeInterruptedSaves(PreviousContentRoot()).size(), size_t{0});
        QCOMPARE(QDir(PreviousContentRoot()).entryList(QDir::Files),
                 QStringList{QStringLiteral("4-5-6.lock")});
#endif
    }
};

QTEST_GUILESS_MAIN(TestInPlaceSave)
#include "tst_inplacesave.moc"
