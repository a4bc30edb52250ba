// SPDX-License-Identifier: GPL-3.0-or-later
// Saves interrupted part-way and reads of damaged files: a failed save leaves
// the previous file as it was, and a read is either whole and sound or refused
// with the league unchanged.

#include <QBuffer>
#include <QDir>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <cerrno>
#include <cstring>
#include <functional>

#include "files/CalendarFile.h"
#include "files/CsvImport.h"
#include "files/TableFile.h"
#include "files/TextLines.h"
#include "support/FileSizeLimit.h"
#include "support/FileTestSupport.h"
#include "support/LeagueInvariants.h"
#include "support/TestLeagues.h"

using namespace tabloved;

namespace {

// A league with a little of everything: Cyrillic texts, numbers that need
// every digit, results and fixtures.
League SmallLeague() {
    LeagueShape shape{.name = QStringLiteral("Высшая лига, весна"), .entered = true};
    for (int k = 1; k <= 6; ++k)
        shape.teams.push_back(Team(QStringLiteral("Команда №%1").arg(k), 7 - k,
                                   {k * 40, k, 255 - k, 65535 - k, k * 1000},
                                   QStringLiteral("Город %1").arg(k), QStringLiteral("Россия")));
    for (int dom = 1; dom <= 6; ++dom)
        for (int gos = 1; gos <= 6; ++gos)
            if (dom != gos && (dom + gos) % 3 == 0) {
                const int slot = static_cast<int>(shape.results.size()) + 1;
                shape.results.push_back(Match(QStringLiteral("%1.04.2007").arg(10 + slot), slot,
                                              dom, gos, dom % 4, 255 - gos));
            }
    for (int n = 1; n <= 5; ++n)
        shape.fixtures.push_back(
            Match(QStringLiteral("0%1.05.2007").arg(n), 20 + n, n, n + 1, 0, 0));
    return TestLeague(shape);
}

// The most a league holds: 32 teams and 736 results and fixtures.
League FullLeague() {
    LeagueShape shape{.name = QStringLiteral("Полная лига"), .entered = true};
    for (int k = 1; k <= MaxTeams; ++k)
        shape.teams.push_back(Team(QStringLiteral("Команда %1").arg(k), k,
                                   {k, k, k, 100 * k, 99 * k}, QStringLiteral("Калининград"),
                                   QStringLiteral("Россия")));
    for (int m = 1; m <= MaxMatches; ++m) {
        const int dom = (m - 1) % MaxTeams + 1;
        const int gos = dom % MaxTeams + 1;
        shape.results.push_back(
            Match(QStringLiteral("07.04.2007"), m % 256, dom, gos, m % 5, m % 3));
    }
    shape.fixtures = shape.results;
    return TestLeague(shape);
}

enum class Kind { Table, Calendar };

}  // namespace

Q_DECLARE_METATYPE(Kind)

namespace {

QByteArray Saved(League league, Kind kind) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (kind == Kind::Table)
        SaveTable(league, buffer);
    else
        SaveCalendar(league, buffer);
    return buffer.data();
}

void Save(League& league, Kind kind, const QString& path) {
    if (kind == Kind::Table)
        SaveTable(league, path);
    else
        SaveCalendar(league, path);
}

void Load(League& league, Kind kind, QIODevice& device) {
    if (kind == Kind::Table)
        LoadTable(league, device);
    else
        LoadCalendar(league, device);
}

void Load(League& league, Kind kind, const QString& path) {
    if (kind == Kind::Table)
        LoadTable(league, path);
    else
        LoadCalendar(league, path);
}

// The league a read goes into: for a table, another league without fixtures
// (fixtures belong to the league they were made for); for a calendar, the
// league whose teams the calendar names, with other fixtures.
League ReadTarget(Kind kind) {
    League league = SmallLeague();
    league.TableFile = QStringLiteral("/old/table.ftb");
    league.CalendarFile = QStringLiteral("/old/calendar.fkl");
    if (kind == Kind::Table) {
        league.LigaName = QStringLiteral("Прежняя лига");
        league.TeamCount = 3;
        for (int k = 1; k <= 3; ++k) league.Teams[k].place = static_cast<uint8_t>(k);
        for (int k = 4; k <= MaxTeams; ++k) league.Teams[k] = TTeam{};
        ClearResults(league);
        league.Results[1] = Match(QStringLiteral("01.01.2001"), 1, 3, 1, 2, 2);
        ClearCalendar(league);
    } else {
        ClearCalendar(league);
        league.Calendar[1] = Match(QStringLiteral("01.06.2007"), 40, 6, 5, 0, 0);
    }
    return league;
}

// Runs `call` with files limited to `limit` bytes, so that a save is cut
// short there as on a disk that gives out.
QString ErrorWithFilesLimitedTo(rlim_t limit, const std::function<void()>& call) {
    QString error;
    UnderFileSizeLimit(limit, [&]() { error = ErrorOf(call); });
    return error;
}

// A device that gives the first `limit` bytes of its data and then fails,
// as a disk that gives out part-way through a read.
class BreakingReader : public QIODevice {
public:
    BreakingReader(QByteArray data, qint64 limit) : data_(std::move(data)), limit_(limit) {}
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override {
        if (given_ >= limit_) return -1;
        const qint64 n = std::min(max, limit_ - given_);
        std::memcpy(out, data_.constData() + given_, static_cast<size_t>(n));
        given_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 limit_;
    qint64 given_ = 0;
};

}  // namespace

class TestFaultInjection : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QStringList FilesInFolder(const QString& folder) const {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }

    // Saves `league` with files limited to each size from 0 up to the whole
    // file (those in `cuts`), each time over a previous file that must stay
    // byte for byte as it was, with nothing left beside it.
    void CheckInterruptedSaves(Kind kind, const League& league, const QList<qsizetype>& cuts) {
        QTemporaryDir folder(dir_.filePath(QStringLiteral("save-XXXXXX")));
        const QString path = folder.filePath(QStringLiteral("league"));
        const QByteArray previous = Saved(ReadTarget(kind), kind);
        QVERIFY(WriteBytes(path, previous));
        for (const qsizetype cut : cuts) {
            League saving = league;
            const QString error = ErrorWithFilesLimitedTo(static_cast<rlim_t>(cut),
                                                          [&] { Save(saving, kind, path); });
            QVERIFY2(!error.isEmpty(), qPrintable(QStringLiteral("cut at %1").arg(cut)));
            QVERIFY2(ReadBytes(path) == previous, qPrintable(QStringLiteral("cut at %1").arg(cut)));
            QCOMPARE(LeagueDifference(saving, league), QString());
            QCOMPARE(FilesInFolder(folder.path()), QStringList{QStringLiteral("league")});
        }
    }

    // Reads every leading part of `bytes` from a file on disk.
    void CheckEveryTruncation(Kind kind, const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("truncated"));
        const League before = ReadTarget(kind);
        int refused = 0;
        for (qsizetype size = 0; size <= bytes.size(); ++size) {
            QVERIFY(WriteBytes(path, bytes.left(size)));
            League league = before;
            const QString where = QStringLiteral("first %1 bytes").arg(size);
            if (!ErrorOf([&] { Load(league, kind, path); }).isEmpty()) {
                ++refused;
                QVERIFY2(LeagueDifference(league, before).isEmpty(), qPrintable(where));
                continue;
            }
            const QString broken = BrokenInvariant(league);
            QVERIFY2(broken.isEmpty(), qPrintable(where + QStringLiteral(": ") + broken));
            QCOMPARE(kind == Kind::Table ? league.TableFile : league.CalendarFile, path);
        }
        // Some cuts leave a match without its away team: those must be refused.
        QVERIFY(refused > 0);
    }

private slots:
    void initTestCase() {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QVERIFY(dir_.isValid());
    }

    void saveToADeviceFailingAfterAnyByteIsReported_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("table") << Kind::Table;
        QTest::newRow("calendar") << Kind::Calendar;
    }

    void saveToADeviceFailingAfterAnyByteIsReported() {
        QFETCH(Kind, kind);
        const League league = SmallLeague();
        const QByteArray whole = Saved(league, kind);
        const auto save = [&](QIODevice& device) {
            if (kind == Kind::Table)
                SaveTable(league, device);
            else
                SaveCalendar(league, device);
        };
        for (qsizetype limit = 0; limit < whole.size(); ++limit) {
            FailingDevice device(limit);
            device.open(QIODevice::WriteOnly);
            QCOMPARE(ErrorOf([&] { save(device); }), QStringLiteral("Input/output error"));
        }
        FailingDevice roomy(whole.size());
        roomy.open(QIODevice::WriteOnly);
        QCOMPARE(ErrorOf([&] { save(roomy); }), QString());
    }

    void saveCutShortAtAnyByteKeepsThePreviousFile_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("table") << Kind::Table;
        QTest::newRow("calendar") << Kind::Calendar;
    }

    void saveCutShortAtAnyByteKeepsThePreviousFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(Kind, kind);
        const League league = SmallLeague();
        const QByteArray whole = Saved(league, kind);
        QList<qsizetype> cuts;
        for (qsizetype cut = 0; cut < whole.size(); ++cut) cuts.append(cut);
        CheckInterruptedSaves(kind, league, cuts);
    }

    void saveOfAFullLeagueCutShortAtManyLinesKeepsThePreviousFile_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("table") << Kind::Table;
        QTest::newRow("calendar") << Kind::Calendar;
    }

    void saveOfAFullLeagueCutShortAtManyLinesKeepsThePreviousFile() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        QFETCH(Kind, kind);
        const League league = FullLeague();
        const QByteArray whole = Saved(league, kind);
        // Cut inside the line break of every third line, and one byte short
        // of the whole file.
        QList<qsizetype> cuts;
        int line = 0;
        for (qsizetype end = whole.indexOf('\n'); end >= 0; end = whole.indexOf('\n', end + 1))
            if (++line % 3 == 0) cuts.append(end);
        cuts.append(whole.size() - 1);
        CheckInterruptedSaves(kind, league, cuts);
    }

    void saveWithRoomForTheWholeFileSucceeds() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QString path = dir_.filePath(QStringLiteral("roomy.ftb"));
        League league = SmallLeague();
        const QByteArray whole = Saved(league, Kind::Table);
        QCOMPARE(ErrorWithFilesLimitedTo(static_cast<rlim_t>(whole.size()),
                                         [&] { SaveTable(league, path); }),
                 QString());
        QCOMPARE(ReadBytes(path), whole);
        QCOMPARE(league.TableFile, path);
    }

    // Run by hand on a small filesystem of its own (a tmpfs of a few
    // kilobytes): TABLOVED_SMALL_FS names a folder on it.
    void saveIntoAFullFilesystemKeepsThePreviousFile() {
        const QString folder = qEnvironmentVariable("TABLOVED_SMALL_FS");
        if (folder.isEmpty()) QSKIP("TABLOVED_SMALL_FS does not name a small filesystem");
        const QString path = QDir(folder).filePath(QStringLiteral("previous.ftb"));
        const QString filler = QDir(folder).filePath(QStringLiteral("filler"));
        const QByteArray previous = ReadBytes(DataFile(QStringLiteral("table_example.ftb")));
        QVERIFY(WriteBytes(path, previous));
        {
            QFile fill(filler);
            QVERIFY(fill.open(QIODevice::WriteOnly));
            const QByteArray block(512, 'x');
            while (fill.write(block) == block.size() && fill.flush()) {
            }
        }
        // A small league stays in the writer's buffer until the end; a full
        // one goes to the disk as it is written.
        QStringList errors;
        for (League league : {SmallLeague(), FullLeague()})
            errors.append(ErrorOf([&] { SaveTable(league, path); }));
        QFile::remove(filler);
        QCOMPARE(errors, QStringList(2, QStringLiteral("Disk full")));
        QCOMPARE(ReadBytes(path), previous);
        QCOMPARE(FilesInFolder(folder), QStringList{QStringLiteral("previous.ftb")});
    }

    void readOfEveryTruncationIsSoundOrRefused_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("table") << Kind::Table;
        QTest::newRow("calendar") << Kind::Calendar;
    }

    void readOfEveryTruncationIsSoundOrRefused() {
        QFETCH(Kind, kind);
        CheckEveryTruncation(kind, Saved(SmallLeague(), kind));
    }

    void readOfEveryTruncationOfTheExampleFilesIsSoundOrRefused_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("file");
        QTest::newRow("table") << Kind::Table << QStringLiteral("table_example.ftb");
        QTest::newRow("calendar") << Kind::Calendar << QStringLiteral("calendar_example.fkl");
    }

    void readOfEveryTruncationOfTheExampleFilesIsSoundOrRefused() {
        QFETCH(Kind, kind);
        QFETCH(QString, file);
        CheckEveryTruncation(kind, ReadBytes(DataFile(file)));
    }

    void readFailingPartWayIsRefusedAndKeepsTheLeague_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("table") << Kind::Table;
        QTest::newRow("calendar") << Kind::Calendar;
    }

    void readFailingPartWayIsRefusedAndKeepsTheLeague() {
        QFETCH(Kind, kind);
        const QByteArray whole = Saved(SmallLeague(), kind);
        const League before = ReadTarget(kind);
        for (qsizetype limit = 0; limit < whole.size(); ++limit) {
            BreakingReader device(whole, limit);
            device.open(QIODevice::ReadOnly);
            League league = before;
            QCOMPARE(ErrorOf([&] { Load(league, kind, device); }),
                     QStringLiteral("Input/output error"));
            QCOMPARE(LeagueDifference(league, before), QString());
        }
    }

    // The readers of whole files read through one routine: a device that
    // fails part-way, or that is not open for reading, gets one message from
    // each of them.
    void everyWholeFileReaderNamesAFailedReadAlike_data() {
        QTest::addColumn<bool>("open");
        QTest::addColumn<QString>("message");
        QTest::newRow("failing part-way") << true << QStringLiteral("Input/output error");
        QTest::newRow("not open for reading") << false << IoErrorText(EBADF);
    }

    void everyWholeFileReaderNamesAFailedReadAlike() {
        QFETCH(bool, open);
        QFETCH(QString, message);
        const QByteArray whole = Saved(SmallLeague(), Kind::Table);
        const League league = ReadTarget(Kind::Calendar);
        const std::array<std::pair<const char*, std::function<void(QIODevice&)>>, 4> readers{{
            {"ReadAllBytes", [](QIODevice& device) { ReadAllBytes(device); }},
            {"LoadTable",
             [league](QIODevice& device) {
                 League into = league;
                 Load(into, Kind::Table, device);
             }},
            {"LoadCalendar",
             [league](QIODevice& device) {
                 League into = league;
                 Load(into, Kind::Calendar, device);
             }},
            {"ReadResultsCsv", [league](QIODevice& device) { ReadResultsCsv(league, device); }},
        }};
        for (const auto& [name, read] : readers) {
            BreakingReader device(whole, whole.size() / 2);
            if (open) device.open(QIODevice::ReadOnly);
            QVERIFY2(ErrorOf([&] { read(device); }) == message, name);
        }
    }
};

QTEST_GUILESS_MAIN(TestFaultInjection)
#include "tst_faultinjection.moc"
