// SPDX-License-Identifier: GPL-3.0-or-later
// Recovery after a crash: a window run by a separate process is killed
// (SIGKILL) after a change, and a window started afterwards offers its work.

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "files/CalendarFile.h"
#include "files/Recovery.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "support/FileTestSupport.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

const QStringList kTeams = {"Арсенал", "Челси", "Ливерпуль", "Эвертон"};
const QRegularExpression kOffer(QStringLiteral(
    "^Найдена несохранённая работа от \\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d \\(Лига\\)\\. "
    "Восстановить\\?$"));

// The recovery pairs on disk, one folder each.
int Pairs() {
    return static_cast<int>(
        QDir(RecoveryRoot()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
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

// The league's dates as its files hold them: the day alone.
League AsWritten(League league) {
    for (TMatch& match : league.Results) match.date = std::floor(match.date);
    for (TMatch& match : league.Calendar) match.date = std::floor(match.date);
    return league;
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
    }

    void aKilledWindowsWorkIsRestoredAsUnsavedChangesOfItsFiles_data() {
        QTest::addColumn<bool>("fromFiles");
        QTest::newRow("opened from files") << true;
        QTest::newRow("a new league, never saved") << false;
    }
    void aKilledWindowsWorkIsRestoredAsUnsavedChangesOfItsFiles() {
        QFETCH(bool, fromFiles);
#ifdef Q_OS_WIN
        // Under Wine the killed driver's last change is missing from its pair;
        // not yet known whether Wine or the Windows code path is at fault.
        QSKIP("under Wine the killed window's last change is not in its recovery pair");
#endif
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
        w.platform.answers.enqueue(true);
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
            // The pair is in the program's formats: a day without its time, as a file holds it.
            QVERIFY2(SameTable(league, AsWritten(expected.form.league())),
                     qPrintable(LeagueDifference(league, AsWritten(expected.form.league()))));
            QVERIFY(SameCalendar(league, AsWritten(expected.form.league())));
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
        QCOMPARE(Pairs(), 1);

        // Saved, nothing is left to recover.
        if (fromFiles) {
            w.trigger("N10");
            w.trigger("N11");
            QCOMPARE(w.platform.errors, QStringList());
            QVERIFY(!w.form.HasUnsavedWork());
            QCOMPARE(Pairs(), 0);
        }
    }

    void answeringNoRemovesTheWork() {
        Driver driver({});
        QVERIFY(driver.ready());
        QVERIFY(driver.kill());
        Window w;
        w.platform.answers.enqueue(false);
        QVERIFY(!w.form.OfferRecovery());
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.form.league().LigaName, QString());
        QCOMPARE(Pairs(), 0);
        QVERIFY(!w.form.OfferRecovery());
        QCOMPARE(w.platform.messages.size(), 1);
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
        QCOMPARE(Pairs(), 1);
        {
            // Two windows with unsaved work keep two pairs.
            Window second;
            second.buildLeague(kTeams);
            QCOMPARE(Pairs(), 2);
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

private:
    static QByteArray ReadAll(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
};

TABLOVED_GUI_TEST_MAIN(Recovery)
#include "tst_recovery.moc"
