// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: a window run by a separate process is killed
// (SIGKILL) after a change, or in the middle of a save in place, and a window
// started afterwards offers its work and the file's previous content.

#include <QDir>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <memory>

#include "files/CalendarFile.h"
#include "files/InPlaceSave.h"
#include "files/Recovery.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/SeasonLeague.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

const QStringList kTeams = {"Арсенал", "Челси", "Ливерпуль", "Эвертон"};
const QRegularExpression kOffer(QStringLiteral(
    "^Найдена несохранённая работа от \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d \\(Лига\\)\\. "
    "Восстановить\\?$"));

using texts::ChangedElsewhere;
using texts::OpenElsewhere;

// The recovery pairs on disk, one folder each.
int Pairs() {
    return static_cast<int>(
        QDir(RecoveryRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// The offer of a file's previous content that a save in place cut short left.
QRegularExpression PreviousContentOffer(const QString& file) {
    return QRegularExpression(
        QStringLiteral("^Найдено прежнее содержимое файла %1 от \\d\\d\\.\\d\\d\\.\\d{4} "
                       "\\d\\d:\\d\\d: сохранение файла было прервано\\. Восстановить\\?$")
            .arg(QRegularExpression::escape(QDir::toNativeSeparators(file))));
}

// The copies of files' previous content kept for the next start.
int KeptCopies() {
    return static_cast<int>(
        QDir(PreviousContentRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
}

// A saved league of four with one result, and its calendar of two fixtures.
void WriteFiles(const QString& table, const QString& calendar) {
    Window w;
    w.buildLeague(kTeams);
    w.addResult(1, 2, "1", "2", "1");
    w.saveTable(table);
    w.newCalendar();
    w.addFixture(2, 1, "2");
    w.addFixture(4, 3, "2");
    w.platform.fileNames.enqueue(calendar);
    w.trigger("N11");
}

// The driver's window, made to change its league; it waits to be killed.
class Driver {
public:
    explicit Driver(const QStringList& arguments) {
        // Offscreen as this test, also where the test's own platform came
        // from its command line (under Wine, which passes no QT_* variable).
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(environment);
        process_.start(QStringLiteral(RECOVERY_DRIVER), arguments);
        ready_ = process_.waitForStarted() && process_.waitForReadyRead(60000) &&
                 process_.readLine().trimmed() == "ready";
    }
    ~Driver() {
        process_.kill();
        process_.waitForFinished();
    }
    bool ready() const { return ready_; }
    // Ended by a signal of its own doing (the driver's kill in a save).
    bool crashed() {
        return process_.waitForFinished(60000) && process_.exitStatus() == QProcess::CrashExit;
    }
    // SIGKILL: nothing of the program runs after it.
    bool kill() {
        process_.kill();
        return process_.waitForFinished() && process_.exitStatus() == QProcess::CrashExit;
    }

private:
    QProcess process_;
    bool ready_ = false;
};

}  // namespace

class Recovery : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        QApplication::setQuitOnLastWindowClosed(false);
        // Never the user's own folder (on Windows, the build's Wine prefix's).
#ifndef Q_OS_WIN
        QVERIFY(RecoveryRoot().startsWith(QString::fromLocal8Bit(qgetenv("XDG_DATA_HOME"))));
#endif
    }
    void init() {
        QDir(RecoveryRoot()).removeRecursively();
        QDir(PreviousContentRoot()).removeRecursively();
    }

    void aKilledWindowsWorkIsRestoredAsUnsavedChangesOfItsFiles_data() {
        QTest::addColumn<bool>("fromFiles");
        QTest::newRow("opened from files") << true;
        QTest::newRow("a new league, never saved") << false;
    }
    void aKilledWindowsWorkIsRestoredAsUnsavedChangesOfItsFiles() {
        QFETCH(bool, fromFiles);
        const QString table = Path("liga.ftb");
        const QString calendar = Path("liga.fkl");
        WriteFiles(table, calendar);
        const QByteArray tableBytes = ReadAll(table);
        Driver driver(fromFiles ? QStringList{table, calendar} : QStringList{});
        QVERIFY(driver.ready());
        QCOMPARE(Pairs(), 1);

        // While its window runs, its work is its own: not offered.
        {
            Window other;
            QVERIFY(!other.form.OfferRecovery());
            QCOMPARE(other.platform.messages.size(), 0);
        }
        QVERIFY(driver.kill());
        QCOMPARE(Pairs(), 1);

        Window w;
        w.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(w.form.OfferRecovery());
        QCOMPARE(w.platform.messages.size(), 1);
        QVERIFY2(kOffer.match(w.platform.messages[0].text).hasMatch(),
                 qPrintable(w.platform.messages[0].text));
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNo);
        QCOMPARE(w.platform.errors, QStringList());

        // The work as the killed window had it, under the names of its files.
        {
            Window expected;
            if (fromFiles) {
                // Held by the restored window: opened all the same.
                expected.platform.answers.enqueue(true);
                expected.platform.answers.enqueue(true);
                expected.platform.fileNames.enqueue(table);
                expected.trigger("N4");
                expected.platform.fileNames.enqueue(calendar);
                expected.trigger("N5");
                expected.addResult(2, 3, "2", "4", "0");
                expected.addFixture(3, 4, "5");
            } else {
                expected.buildLeague(kTeams);
                expected.addResult(1, 2, "1", "2", "1");
            }
            const League& league = w.form.league();
            // The pair is in the program's formats, which keep every date as it was.
            QVERIFY2(SameTable(league, expected.form.league()),
                     qPrintable(LeagueDifference(league, expected.form.league())));
            QVERIFY(SameCalendar(league, expected.form.league()));
            QCOMPARE(league.TableFile, fromFiles ? table : QString());
            QCOMPARE(league.CalendarFile, fromFiles ? calendar : QString());
            QCOMPARE(w.cells(), expected.cells());
            QCOMPARE(w.items("box_match"), expected.items("box_match"));
            QCOMPARE(w.calendarItems(), expected.calendarItems());
            QCOMPARE(w.group("GroupBox5")->isEnabled(), expected.group("GroupBox5")->isEnabled());
            QCOMPARE(w.group("GroupBox3")->isEnabled(), true);
        }
        // Unsaved: the files are as they were, and the window says so.
        QVERIFY(w.form.HasUnsavedWork());
        QCOMPARE(ReadAll(table), tableBytes);
        QCOMPARE(w.form.windowTitle(), fromFiles ? "liga.ftb[*]" : "Табловед");
        QCOMPARE(w.form.isWindowModified(), fromFiles);
        QVERIFY(!w.get<QAction>("actUndo")->isEnabled());

        // The dead window's pair is gone; this window keeps its own.
        Window third;
        QVERIFY(!third.form.OfferRecovery());
        QCOMPARE(third.platform.messages.size(), 0);
        // Written from the event loop, within a second of the change.
        QTRY_COMPARE(Pairs(), 1);

        // Saved, nothing is left to recover.
        if (fromFiles) {
            w.trigger("N10");
            w.trigger("N11");
            QCOMPARE(w.platform.errors, QStringList());
            QVERIFY(!w.form.HasUnsavedWork());
            QCOMPARE(Pairs(), 0);
        }
    }

    // The regulations and the deductions are in the pair as in the table file.
    void theRegulationsAndDeductionsAreRestoredToo() {
        Driver driver({QStringLiteral("regulations")});
        QVERIFY(driver.ready());
        QVERIFY(driver.kill());
        Window w;
        w.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(w.form.OfferRecovery());
        const League& league = w.form.league();
        QCOMPARE(league.Rules.criteria, RulesPresets()[1].criteria);
        QCOMPARE(league.Deductions.size(), size_t{1});
        QCOMPARE(int(league.Deductions[0].team), 4);
        QCOMPARE(int(league.Deductions[0].points), 5);
        QCOMPARE(w.cell(4, 1), QStringLiteral("Эвертон"));
        QCOMPARE(w.cell(4, 8), QStringLiteral("−5"));
    }

    // The players entered and not saved come back too: the squad, the
    // result's match sheet and the ban set by hand, in one step of the
    // history with the rest of the work; the lists count them.
    void thePlayersAreRestoredToo() {
        Driver driver({QStringLiteral("players")});
        QVERIFY(driver.ready());
        QVERIFY(driver.kill());
        Window w;
        w.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(w.form.OfferRecovery());
        const Players& people = w.form.league().People;
        QCOMPARE(people.squad, (std::vector<Player>{{1, 1, 9, QStringLiteral("Иванов")},
                                                    {2, 1, 4, QStringLiteral("Петров")}}));
        QCOMPARE(people.events, (std::vector<MatchEvent>{{1, 1, EventKind::Goal, 12},
                                                         {1, 1, EventKind::Penalty, 67},
                                                         {1, 2, EventKind::Yellow, 30}}));
        QCOMPARE(people.bans.size(), size_t{1});
        QCOMPARE(int(people.bans[0].player), 2);  // the squad listed by number: 4 Петров first
        QCOMPARE(int(people.bans[0].matches), 2);
        QCOMPARE(people.bans[0].reason, QStringLiteral("драка"));
        QVERIFY(w.form.HasUnsavedWork());
    }

    // Where the folder refuses new files the table is saved in place. A
    // window killed in the middle of that write leaves the file cut short;
    // the next start offers the file's previous content, which gives the
    // table back byte for byte, and then the killed window's work.
    void aSaveInPlaceKilledHalfWayOffersTheFilesPreviousContent() {
        SKIP_UNLESS_PERMISSIONS_BIND();
        const QString folder = Path("locked");
        QVERIFY(QDir().mkpath(folder));
        const QString table = folder + "/liga.ftb";
        // Large enough to hold the copy's note within its size.
        League season = SeasonLeague(26, 0);
        SaveTable(season, table);
        const QByteArray previous = ReadAll(table);
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        const auto unlock = qScopeGuard([&folder] {
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
        {
            Driver driver({QStringLiteral("in-place"), table});
            QVERIFY(driver.ready());
            QVERIFY(driver.crashed());
        }
        const QByteArray cut = ReadAll(table);
        QCOMPARE(cut.size(), previous.size());
        QVERIFY(cut != previous);
        QCOMPARE(Pairs(), 1);
        QCOMPARE(KeptCopies(), 1);

        Window w;
        w.platform.choices << Platform::Answer::Yes << Platform::Answer::Yes;
        QVERIFY(w.form.OfferRecovery());
        QCOMPARE(w.platform.errors, QStringList());
        QCOMPARE(w.platform.messages.size(), 2);
        QVERIFY2(PreviousContentOffer(table).match(w.platform.messages[0].text).hasMatch(),
                 qPrintable(w.platform.messages[0].text));
        QVERIFY(w.platform.messages[0].buttons == Platform::Buttons::YesNo);
        QCOMPARE(ReadAll(table), previous);
        QCOMPARE(KeptCopies(), 0);
        QVERIFY2(w.platform.messages[1].text.startsWith(u"Найдена несохранённая работа от ") &&
                     w.platform.messages[1].text.endsWith(season.LigaName +
                                                          QStringLiteral("). Восстановить?")),
                 qPrintable(w.platform.messages[1].text));

        // The killed window's work, unsaved against the file as it was before.
        QCOMPARE(w.form.league().TableFile, table);
        QCOMPARE(w.form.league().Teams[1].name, QStringLiteral("Динамо"));
        QVERIFY(w.form.HasUnsavedWork());
        w.trigger("N10");
        // No question: the file is as the killed window had read it.
        QCOMPARE(w.platform.messages.size(), 2);
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(!w.form.HasUnsavedWork());
        League saved;
        LoadTable(saved, table);
        QCOMPARE(saved.Teams[1].name, QStringLiteral("Динамо"));
        QCOMPARE(KeptCopies(), 0);
        QCOMPARE(Pairs(), 0);
    }

    void answeringNoRemovesTheWork() {
        Driver driver({});
        QVERIFY(driver.ready());
        QVERIFY(driver.kill());
        Window w;
        w.platform.choices.enqueue(Platform::Answer::No);
        QVERIFY(!w.form.OfferRecovery());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.form.league().LigaName, QString());
        QCOMPARE(Pairs(), 0);
        QVERIFY(!w.form.OfferRecovery());
        QCOMPARE(w.platform.messages.size(), 1);
    }

    // Esc or closing the question decides nothing: the work is offered again
    // at the next start.
    void escOrClosingTheOfferKeepsTheWork() {
        Driver driver({});
        QVERIFY(driver.ready());
        QVERIFY(driver.kill());
        {
            Window w;
            w.platform.choices.enqueue(Platform::Answer::Cancel);
            QVERIFY(!w.form.OfferRecovery());
            QCOMPARE(w.platform.messages.size(), 1);
            QCOMPARE(w.form.league().LigaName, QString());
        }
        QCOMPARE(Pairs(), 1);
        Window next;
        next.platform.choices.enqueue(Platform::Answer::Yes);
        QVERIFY(next.form.OfferRecovery());
        QCOMPARE(next.form.league().LigaName, QStringLiteral("Лига"));
    }

    // The killed window had read the files; another window opened them all
    // the same, changed and saved them. The restored work takes the lock as
    // an open does, and its first save asks before replacing the other
    // window's result, the table's and the calendar's alike.
    void restoredWorkTakesTheLockAndChecksTheFilesOnDisk_data() {
        QTest::addColumn<bool>("otherOpen");
        QTest::addColumn<bool>("openAnyway");
        QTest::newRow("the other window open, restored all the same") << true << true;
        QTest::newRow("the other window open, not restored") << true << false;
        QTest::newRow("the other window closed") << false << true;
    }
    void restoredWorkTakesTheLockAndChecksTheFilesOnDisk() {
        QFETCH(bool, otherOpen);
        QFETCH(bool, openAnyway);
        // Files of their own for each case.
        const QString name = otherOpen ? (openAnyway ? "both" : "declined") : "closed";
        const QString table = Path(name + ".ftb");
        const QString calendar = Path(name + ".fkl");
        WriteFiles(table, calendar);
        Driver driver({table, calendar});
        QVERIFY(driver.ready());
        auto other = std::make_unique<Window>();
        other->platform.answers << true << true;  // held by the driver: opened all the same
        other->platform.fileNames.enqueue(table);
        other->trigger("N4");
        other->platform.fileNames.enqueue(calendar);
        other->trigger("N5");
        other->addResult(4, 1, "3", "0", "3");
        other->addFixture(1, 3, "6");
        // Its saves come after the kill: it holds the files from its next
        // command on, once the killed window let them go.
        QVERIFY(driver.kill());
        other->trigger("N10");
        other->trigger("N11");
        QCOMPARE(other->platform.unscripted, QStringList());
        QCOMPARE(other->platform.errors, QStringList());
        const QByteArray tableBytes = ReadAll(table);
        const QByteArray calendarBytes = ReadAll(calendar);
        if (!otherOpen) other.reset();

        Window w;
        w.platform.choices.enqueue(Platform::Answer::Yes);
        if (otherOpen) w.platform.answers << openAnyway << openAnyway;
        QCOMPARE(w.form.OfferRecovery(), openAnyway);
        QStringList asked = w.platform.takeMessages();
        QVERIFY(!asked.isEmpty());
        asked.removeFirst();
        QStringList held;
        if (otherOpen) held << OpenElsewhere(table);
        if (otherOpen && openAnyway) held << OpenElsewhere(calendar);
        QCOMPARE(asked, held);
        w.platform.answers.clear();
        QCOMPARE(w.platform.unscripted, QStringList());
        if (!openAnyway) {
            // Kept for a later start; nothing of it shown.
            QCOMPARE(w.form.league().LigaName, QString());
            QCOMPARE(Pairs(), 1);
            return;
        }
        QCOMPARE(w.form.league().TableFile, table);
        QVERIFY(w.form.HasUnsavedWork());

        // «Нет» keeps the other window's files; «Да» replaces them.
        w.platform.answers << false << false;
        w.trigger("N10");
        w.trigger("N11");
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{ChangedElsewhere(table), ChangedElsewhere(calendar)}));
        QCOMPARE(ReadAll(table), tableBytes);
        QCOMPARE(ReadAll(calendar), calendarBytes);
        w.platform.answers << true << true;
        w.trigger("N10");
        w.trigger("N11");
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{ChangedElsewhere(table), ChangedElsewhere(calendar)}));
        QVERIFY(ReadAll(table) != tableBytes);
        QVERIFY(ReadAll(calendar) != calendarBytes);
        QCOMPARE(w.platform.errors, QStringList());
        QVERIFY(!w.form.HasUnsavedWork());
    }

    // Each window keeps a pair while it has unsaved work, and none without.
    void aPairIsKeptOnlyWhileWorkIsUnsaved_data() {
        QTest::addColumn<QString>("end");
        QTest::newRow("saved") << "saved";
        QTest::newRow("undone back to the file") << "undone";
        QTest::newRow("left without saving") << "left";
    }
    void aPairIsKeptOnlyWhileWorkIsUnsaved() {
        QFETCH(QString, end);
        const QString table = Path("kept.ftb");
        WriteFiles(table, Path("kept.fkl"));
        Window w;
        w.platform.fileNames.enqueue(table);
        w.trigger("N4");
        QCOMPARE(Pairs(), 0);
        w.addResult(3, 4, "1", "1", "1");
        // Written from the event loop, within a second of the change.
        QTRY_COMPARE(Pairs(), 1);
        {
            // Two windows with unsaved work keep two pairs.
            Window second;
            second.buildLeague(kTeams);
            QTRY_COMPARE(Pairs(), 2);
        }
        QCOMPARE(Pairs(), 1);
        if (end == "saved") w.trigger("N10");
        if (end == "undone") w.trigger("actUndo");
        if (end == "left") {
            w.form.show();
            w.platform.choices.enqueue(Platform::Answer::Yes);
            QVERIFY(w.form.close());
        }
        QCOMPARE(Pairs(), 0);
    }

    // A modal question or dialog may be the last thing the program runs: the
    // pair of a change just made is written before it blocks the window.
    void aModalQuestionWritesThePairAtOnce() {
        Window w;
        w.form.show();
        w.buildLeague(kTeams);
        QTRY_COMPARE(Pairs(), 1);
        // The pair's first generation holds the league without the result.
        const QDir pair(
            QDir(RecoveryRoot())
                .filePath(
                    QDir(RecoveryRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).value(0)));
        QVERIFY(pair.exists("table-1.ftb"));
        w.addResult(1, 2, "1", "2", "1");
        QMessageBox question(QMessageBox::Question, QStringLiteral("Табловед"),
                             QStringLiteral("Продолжить?"), QMessageBox::Yes | QMessageBox::No,
                             &w.form);
        question.setWindowModality(Qt::ApplicationModal);
        question.show();
        QVERIFY(pair.exists("table-2.ftb"));
        question.close();
    }

private:
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TABLOVED_GUI_TEST_MAIN(Recovery)
#include "tst_recovery.moc"
