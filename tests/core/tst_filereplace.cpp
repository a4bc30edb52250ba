// SPDX-License-Identifier: GPL-3.0-or-later
// The one way a file is replaced (files/FileReplace.h): the table's save, the
// site's publish and the recovery pair each write beside the file and rename
// over it, and a write that fails says so in one shape, for the same reason
// in the same words.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>

#include "files/LeagueSite.h"
#include "files/Recovery.h"
#include "files/TableFile.h"
#include "support/FileTestCase.h"
#include "support/FileTestSupport.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

const QDateTime kChanged(QDate(2024, 5, 18), QTime(14, 30));

// Where a write goes wrong: a folder that refuses new files, or a folder
// holding the name the write needs.
enum class Fault { RefusingFolder, FolderInTheWay };

// The table as the program writes it.
QByteArray FileBytes(const League& league) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SaveTable(league, buffer);
    return buffer.data();
}

// One write that fails: it is made ready in a folder of its own, then run.
struct FailingWrite {
    // The path the message names; empty where it names none (the table's
    // save, whose message is the run time's reason alone).
    QString named;
    std::function<void()> write;
};

}  // namespace

class TestFileReplace : public FileTestCase {
    Q_OBJECT

    QStringList refusing_;
    int made_ = 0;

    QString NewFolder() {
        const QString folder = TempPath(QStringLiteral("case-%1").arg(++made_));
        return QDir().mkpath(folder) ? folder : QString();
    }
    // The folder takes no new file until the test ends.
    void Refuse(const QString& folder) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        refusing_.append(folder);
    }

    FailingWrite TableSave(Fault fault) {
        const QString folder = NewFolder();
        const QString path = folder + QStringLiteral("/liga.ftb");
        if (fault == Fault::RefusingFolder)
            Refuse(folder);
        else
            QDir().mkpath(path);
        return {{}, [path] {
                    League league = SeasonLeague(4, 1);
                    SaveTable(league, path);
                }};
    }

    FailingWrite SitePublish(Fault fault) {
        const QString folder = NewFolder();
        PublishSite(SiteFiles(SeasonLeague(4, 1), {false, kChanged}), folder);
        if (fault == Fault::RefusingFolder) {
            Refuse(folder);
            Refuse(folder + QStringLiteral("/teams"));
        } else {
            // The index's temporary name.
            QDir().mkpath(folder + QStringLiteral("/.index.html.tabloved-new"));
        }
        return {folder + QStringLiteral("/index.html"), [folder] {
                    PublishSite(SiteFiles(SeasonLeague(6, 2), {false, kChanged}), folder);
                }};
    }

    // The pair's first write is made; the second fails.
    FailingWrite RecoveryWrite(Fault fault) {
        const QString root = NewFolder();
        auto writer = std::make_shared<RecoveryWriter>(root);
        writer->write(SeasonLeague(4, 1), false, {}, {});
        const QString pair =
            root + u'/' + QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0);
        const QString table = pair + QStringLiteral("/table-2.ftb");
        if (fault == Fault::RefusingFolder)
            Refuse(pair);
        else
            QDir().mkpath(table);
        return {table, [writer] { writer->write(SeasonLeague(6, 2), false, {}, {}); }};
    }

private slots:
    void initTestCase() { QVERIFY(SetUpFiles()); }
    void cleanup() {
        for (const QString& folder : refusing_)
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        refusing_.clear();
    }

    void aFailedWriteSaysSoInOneShape_data() {
        QTest::addColumn<QString>("writer");
        QTest::addColumn<int>("fault");
        QTest::addColumn<QString>("reason");
        // clang-format off
        for (const char* writer : {"table save", "site publish", "recovery write"}) {
            QTest::addRow("%s, a folder that refuses it", writer) << writer << int(Fault::RefusingFolder) << "File access denied";
            QTest::addRow("%s, a folder in the way", writer)      << writer << int(Fault::FolderInTheWay) << "Is a directory";
        }
        // clang-format on
    }
    void aFailedWriteSaysSoInOneShape() {
        QFETCH(QString, writer);
        QFETCH(int, fault);
        QFETCH(QString, reason);
        const Fault how = static_cast<Fault>(fault);
        if (how == Fault::RefusingFolder) SKIP_UNLESS_PERMISSIONS_BIND();
        const FailingWrite failing = writer == QLatin1String("table save")     ? TableSave(how)
                                     : writer == QLatin1String("site publish") ? SitePublish(how)
                                                                               : RecoveryWrite(how);
        const QString error = ErrorOf(failing.write);
        QCOMPARE(error, failing.named.isEmpty()
                            ? reason
                            : QStringLiteral("Не удалось записать файл %1: %2")
                                  .arg(QDir::toNativeSeparators(failing.named), reason));
    }

    // A saved file keeps what its owner set: its permissions, and a link to
    // it, whose file is the one replaced.
    void aSavedFileKeepsItsPermissionsAndTheLinkToIt() {
        SKIP_WITHOUT_POSIX_LINKS();
        const QString folder = NewFolder();
        const QString file = folder + QStringLiteral("/liga.ftb");
        const QString link = folder + QStringLiteral("/link.ftb");
        QVERIFY(WriteBytes(file, "old"));
        constexpr QFileDevice::Permissions kAll =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
            QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
        constexpr QFileDevice::Permissions kOwn =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
        QVERIFY(QFile::setPermissions(file, kOwn));
        QVERIFY(QFile::link(file, link));

        League league = SeasonLeague(4, 1);
        SaveTable(league, link);

        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(ReadBytes(file), FileBytes(league));
        QCOMPARE(QFileInfo(file).permissions() & kAll, kOwn);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 (QStringList{"liga.ftb", "link.ftb"}));
    }
};

QTEST_GUILESS_MAIN(TestFileReplace)
#include "tst_filereplace.moc"
