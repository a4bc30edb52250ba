// SPDX-License-Identifier: GPL-3.0-or-later
// The list of recent files: a table used moves to the front once, with the
// calendar it was used with, at most eight are kept, and the list survives
// in the settings as written.

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "files/RecentFiles.h"

using namespace tabloved;

namespace {

// A path from the root of the file system ("/l/a.ftb"): on Windows, from
// the root of the system's drive ("C:/l/a.ftb"), so that it is absolute there too.
QString Rooted(const QString& path) {
    // QDir::rootPath() already ends with a slash, so mid(1) drops the path's own: "C:/" +
    // "l/a.ftb". A path that does not begin with a slash, the empty one included, comes back as it
    // is, which keeps "no calendar" empty.
    return path.startsWith(u'/') ? QDir::rootPath() + path.mid(1) : path;
}

// A folder as the captions show it.
QString Folder(const char* path) {
    // The folder goes into the expected caption as given, so a caller with an ampersand in it
    // passes the ampersand already doubled.
    return QDir::toNativeSeparators(Rooted(QString::fromUtf8(path)));
}

RecentFile Entry(const QString& table, const QString& calendar = {}) {
    return {Rooted(table), Rooted(calendar)};
}

}  // namespace

class TestRecentFiles : public QObject {
    Q_OBJECT

private slots:
    void aUsedTableMovesToTheFrontOnce_data() {
        QTest::addColumn<QList<RecentFile>>("before");
        QTest::addColumn<RecentFile>("used");
        QTest::addColumn<QList<RecentFile>>("after");
        const RecentFile a = Entry("/l/a.ftb", "/l/a.fkl");
        const RecentFile b = Entry("/l/b.ftb");
        const RecentFile c = Entry("/l/c.ftb", "/l/c.fkl");
        // clang-format off
        QTest::newRow("into an empty list") << QList<RecentFile>{} << a << QList<RecentFile>{a};
        QTest::newRow("a new one first") << QList<RecentFile>{a, b} << c << QList<RecentFile>{c, a, b};
        QTest::newRow("one in the list moves up") << QList<RecentFile>{a, b, c} << c << QList<RecentFile>{c, a, b};
        // The table alone identifies an entry: b is found although its calendar differs, moves up
        // and takes the calendar it is used with now.
        QTest::newRow("with another calendar") << QList<RecentFile>{a, b} << Entry("/l/b.ftb", "/l/b2.fkl") << QList<RecentFile>{Entry("/l/b.ftb", "/l/b2.fkl"), a};
        // "/l/x/../b.ftb" cleans to "/l/b.ftb", so it counts as b and adds no second entry; the
        // expected list holds the cleaned path.
        QTest::newRow("the same path written otherwise") << QList<RecentFile>{a, b} << Entry("/l/x/../b.ftb") << QList<RecentFile>{b, a};
        // Without a table there is nothing to list, even when a calendar is given.
        QTest::newRow("no table, no change") << QList<RecentFile>{a} << Entry("", "/l/c.fkl") << QList<RecentFile>{a};
        // clang-format on
    }
    void aUsedTableMovesToTheFrontOnce() {
        QFETCH(QList<RecentFile>, before);
        QFETCH(RecentFile, used);
        QFETCH(QList<RecentFile>, after);
        QCOMPARE(WithRecentFile(before, used), after);
    }

    void atMostEightAreKeptTheOldestGoing() {
        QList<RecentFile> list;
        // Each table goes to the front in turn, so tables 1 and 2 fall off the end: 10 is first
        // and 10 - 8 + 1 = 3 is last.
        for (int k = 1; k <= 10; ++k)
            list = WithRecentFile(list, Entry(QStringLiteral("/l/%1.ftb").arg(k)));
        QCOMPARE(list.size(), kMaxRecentFiles);
        QCOMPARE(list.first().table, Rooted(QStringLiteral("/l/10.ftb")));
        QCOMPARE(list.last().table, Rooted(QStringLiteral("/l/3.ftb")));
    }

    void aTableIsRemovedAndItsCalendarFound() {
        const QList<RecentFile> list = {Entry("/l/a.ftb", "/l/a.fkl"), Entry("/l/b.ftb")};
        QCOMPARE(CalendarUsedWith(list, Rooted("/l/a.ftb")), Rooted(QStringLiteral("/l/a.fkl")));
        // An empty answer covers two cases: b is listed without a calendar, and c, asked for next,
        // is not listed at all.
        QCOMPARE(CalendarUsedWith(list, Rooted("/l/b.ftb")), QString());
        QCOMPARE(CalendarUsedWith(list, Rooted("/l/c.ftb")), QString());
        QCOMPARE(WithoutRecentFile(list, Rooted("/l/a.ftb")), QList<RecentFile>{Entry("/l/b.ftb")});
        // Removing a table that is not listed gives the same list back.
        QCOMPARE(WithoutRecentFile(list, Rooted("/l/c.ftb")), list);
    }

    void captionsNameTheFileTheFolderAndTheCalendar_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<RecentFile>("file");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("table alone") << 1 << Entry("/home/u/liga.ftb") << false << QStringLiteral("&1 liga.ftb (%1)").arg(Folder("/home/u"));
        QTest::newRow("with its calendar") << 2 << Entry("/home/u/liga.ftb", "/home/u/k.fkl") << false << QStringLiteral("&2 liga.ftb (%1) + k.fkl").arg(Folder("/home/u"));
        QTest::newRow("missing") << 8 << Entry("/tmp/a.ftb") << true << QStringLiteral("&8 a.ftb (%1) — файл не найден").arg(Folder("/tmp"));
        // In a Qt menu text "&3" makes the digit the shortcut key, while "&&" shows one ampersand,
        // so those in the file name and in the folder are both doubled.
        QTest::newRow("ampersand shown as itself") << 3 << Entry("/home/u/A&B/x&y.ftb") << false << QStringLiteral("&3 x&&y.ftb (%1)").arg(Folder("/home/u/A&&B"));
        // clang-format on
    }
    void captionsNameTheFileTheFolderAndTheCalendar() {
        QFETCH(int, number);
        QFETCH(RecentFile, file);
        QFETCH(bool, missing);
        QFETCH(QString, caption);
        QCOMPARE(RecentFileCaption(number, file, missing), caption);
    }

    void theListIsKeptInTheSettings() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("tabloved.conf"));
        // The second entry has Cyrillic letters, a space and no calendar, so the INI file must
        // give back all three unchanged.
        const QList<RecentFile> list = {Entry("/l/a.ftb", "/l/a.fkl"), Entry("/l/Лига б.ftb")};
        {
            // Leaving this block destroys the settings object, which saves its changes to the
            // file; the object made after it then starts from what was saved.
            QSettings settings(path, QSettings::IniFormat);
            QCOMPARE(ReadRecentFiles(settings), QList<RecentFile>{});
            WriteRecentFiles(settings, list);
        }
        QSettings settings(path, QSettings::IniFormat);
        QCOMPARE(ReadRecentFiles(settings), list);
        // A shorter list leaves no entry of the longer one behind.
        WriteRecentFiles(settings, {list[1]});
        QCOMPARE(ReadRecentFiles(settings), QList<RecentFile>{list[1]});
        // Writing an empty list clears the stored one.
        WriteRecentFiles(settings, {});
        QCOMPARE(ReadRecentFiles(settings), QList<RecentFile>{});
    }
};

QTEST_GUILESS_MAIN(TestRecentFiles)
#include "tst_recentfiles.moc"
