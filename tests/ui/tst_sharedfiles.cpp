// SPDX-License-Identifier: GPL-3.0-or-later
// Two windows on one file: the window that has a table or calendar open holds
// it with a lock file, so a second window (the real program here, started as
// a user starts it) is told before it opens the file too; and a save asks
// before it replaces a file another program changed after this window read it.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>

#include "files/FileGuard.h"
#include "support/FileTestSupport.h"
#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/TwoTeamFiles.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

using texts::ChangedElsewhere;
using texts::OpenElsewhere;

}  // namespace

class SharedFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The real program started on the files, as `tabloved TABLE [CALENDAR]`,
    // with settings and data of its own; returns once it holds the last file.
    void StartProgram(QProcess& program, const QStringList& files) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), Path(QStringLiteral("config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), Path(QStringLiteral("data")));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path(QStringLiteral("runtime")));
        QVERIFY(QDir().mkpath(Path(QStringLiteral("runtime"))));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(TABLOVED_PROGRAM), files);
        QVERIFY(program.waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(LockPathFor(files.last())), 30000);
    }

    static void Stop(QProcess& program) {
        program.kill();
        program.waitForFinished();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    void aTableOpenInTheRealProgramIsOpenedOnlyWhenTheUserSaysSo() {
        const QString table = Path(QStringLiteral("both.ftb"));
        QVERIFY(WriteBytes(table, TwoTeamTableText(QStringLiteral("Лига"))));
        QProcess program;
        StartProgram(program, {table});
        if (QTest::currentTestFailed()) return Stop(program);

        Window w;
        // «Нет»: nothing is opened.
        w.platform.fileNames.enqueue(table);
        w.platform.answers.enqueue(false);
        w.trigger("N4");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, OpenElsewhere(table));
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::YesNo);
        QVERIFY(w.form.league().LigaName.isEmpty());
        QVERIFY(w.form.league().TableFile.isEmpty());
        QCOMPARE(w.items("box_dom"), QStringList{"Название команды"});

        // «Да»: opened as ever; the other window keeps its lock.
        w.platform.clear();
        w.platform.fileNames.enqueue(table);
        w.platform.answers.enqueue(true);
        w.trigger("N4");
        QCOMPARE(w.platform.takeMessages(), QStringList{OpenElsewhere(table)});
        QCOMPARE(w.form.league().LigaName, QStringLiteral("Лига"));
        QCOMPARE(w.form.league().TableFile, table);
        QCOMPARE(w.items("box_dom"), (QStringList{"Название команды", "Альфа", "Бета"}));
        QVERIFY(w.platform.errors.isEmpty());
        QVERIFY(w.platform.unscripted.isEmpty());

        // The program ends without letting go (a crash): its lock is stale.
        Stop(program);
        QVERIFY(QFileInfo::exists(LockPathFor(table)));
        Window third;
        third.platform.fileNames.enqueue(table);
        third.trigger("N4");
        QVERIFY(third.platform.messages.isEmpty());
        QCOMPARE(third.form.league().TableFile, table);
    }

    void aCalendarOpenInTheRealProgramIsAskedAboutToo() {
        const QString table = Path(QStringLiteral("cal.ftb"));
        const QString calendar = Path(QStringLiteral("cal.fkl"));
        QVERIFY(WriteBytes(table, TwoTeamTableText(QStringLiteral("Лига"))));
        QVERIFY(WriteBytes(calendar, kTwoTeamCalendarText));
        QProcess program;
        StartProgram(program, {table, calendar});
        if (QTest::currentTestFailed()) return Stop(program);

        Window w;
        w.platform.fileNames.enqueue(table);
        w.platform.answers.enqueue(true);
        w.trigger("N4");
        w.platform.clear();
        w.platform.fileNames.enqueue(calendar);
        w.platform.answers.enqueue(false);
        w.trigger("N5");
        Stop(program);
        QCOMPARE(w.platform.takeMessages(), QStringList{OpenElsewhere(calendar)});
        QVERIFY(w.form.league().CalendarFile.isEmpty());
        QCOMPARE(w.calendarItems(), QStringList{"Список игр в календаре"});
    }

    // Two windows of one program on one table: the lock works between them
    // too, and is let go when the window closes or opens another file.
    void aWindowHoldsItsFilesUntilItClosesOrMovesOn() {
        const QString a = Path(QStringLiteral("held_a.ftb"));
        const QString b = Path(QStringLiteral("held_b.ftb"));
        QVERIFY(WriteBytes(a, TwoTeamTableText(QStringLiteral("А"))));
        QVERIFY(WriteBytes(b, TwoTeamTableText(QStringLiteral("Б"))));
        {
            Window first;
            first.platform.fileNames.enqueue(a);
            first.trigger("N4");
            QVERIFY(QFileInfo::exists(LockPathFor(a)));

            Window second;
            second.platform.fileNames.enqueue(a);
            second.platform.answers.enqueue(false);
            second.trigger("N4");
            QCOMPARE(second.platform.takeMessages(), QStringList{OpenElsewhere(a)});

            // Reopening its own file asks nothing of that kind.
            first.platform.answers.enqueue(true);
            first.platform.fileNames.enqueue(a);
            first.trigger("N4");
            QCOMPARE(first.platform.takeMessages(), QStringList{texts::kDropTable});

            // Another file replaces it: the first is free again.
            first.platform.answers.enqueue(true);
            first.platform.fileNames.enqueue(b);
            first.trigger("N4");
            QVERIFY(!QFileInfo::exists(LockPathFor(a)));
            QVERIFY(QFileInfo::exists(LockPathFor(b)));
            second.platform.fileNames.enqueue(a);
            second.trigger("N4");
            QVERIFY(second.platform.messages.isEmpty());
            QCOMPARE(second.form.league().TableFile, a);

            // A new league lets its table go.
            first.platform.answers.enqueue(true);
            first.createLeague(QStringLiteral("Новая"), 2);
            QVERIFY(!QFileInfo::exists(LockPathFor(b)));
        }
        // Closed windows hold nothing.
        QVERIFY(!QFileInfo::exists(LockPathFor(a)));
        QVERIFY(QDir(dir_.path()).entryList({QStringLiteral(".held*")}, QDir::Hidden).isEmpty());
    }

    void aFileChangedOnDiskIsReplacedOnlyOnYes_data() {
        QTest::addColumn<QString>("save");  // the command that saves
        QTest::addColumn<bool>("replace");
        QTest::newRow("Ctrl+S, Да") << "N10" << true;
        QTest::newRow("Ctrl+S, Нет") << "N10" << false;
        QTest::newRow("Ctrl+K, Да") << "N11" << true;
        QTest::newRow("Ctrl+K, Нет") << "N11" << false;
    }
    void aFileChangedOnDiskIsReplacedOnlyOnYes() {
        QFETCH(QString, save);
        QFETCH(bool, replace);
        const bool table = save == QLatin1String("N10");
        const QString tablePath = Path(QStringLiteral("changed.ftb"));
        const QString calendarPath = Path(QStringLiteral("changed.fkl"));
        QVERIFY(WriteBytes(tablePath, TwoTeamTableText(QStringLiteral("Лига"))));
        QVERIFY(WriteBytes(calendarPath, kTwoTeamCalendarText));
        Window w;
        w.platform.fileNames.enqueue(tablePath);
        w.trigger("N4");
        w.platform.fileNames.enqueue(calendarPath);
        w.trigger("N5");
        w.addResult(2, 1, "2", "0", "0");
        w.addFixture(1, 2, "3");
        w.platform.clear();

        // Another program writes the file after it was read.
        const QString path = table ? tablePath : calendarPath;
        const QByteArray theirs =
            table ? TwoTeamTableText(QStringLiteral("Их лига")) : QByteArray();
        QVERIFY(WriteBytes(path, theirs));
        w.platform.answers.enqueue(replace);
        w.trigger(qPrintable(save));
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text, ChangedElsewhere(path));
        QCOMPARE(w.platform.messages[0].buttons, Platform::Buttons::YesNo);
        QVERIFY(w.platform.errors.isEmpty());
        if (!replace) {
            QCOMPARE(ReadBytes(path), theirs);
            return;
        }
        QVERIFY(ReadBytes(path) != theirs);
        QVERIFY(ReadBytes(path).contains(table ? QByteArray("!07.04.2007,1,1,2,2,1,")
                                               : QByteArray("!14.04.2007,2,2,1,0,0,")));
        // What this window wrote is what it compares with next time.
        w.platform.clear();
        w.trigger(qPrintable(save));
        QVERIFY(w.platform.messages.isEmpty());
    }

    // Saving on close: «Нет» to replacing the changed file keeps the window
    // open with its work, which would otherwise be lost with it.
    void aCloseThatWouldReplaceAChangedFileKeepsTheWindowOpen() {
        const QString table = Path(QStringLiteral("closing.ftb"));
        QVERIFY(WriteBytes(table, TwoTeamTableText(QStringLiteral("Лига"))));
        Window w;
        w.form.show();
        w.platform.fileNames.enqueue(table);
        w.trigger("N4");
        w.addResult(2, 1, "2", "1", "1");
        const QByteArray theirs = TwoTeamTableText(QStringLiteral("Их лига"));
        QVERIFY(WriteBytes(table, theirs));
        w.platform.clear();

        w.platform.choices.enqueue(Platform::Answer::No);  // «Выйти без сохранениния?» Нет: save
        w.platform.answers.enqueue(false);  // replace their file? Нет
        w.trigger("N12");
        QCOMPARE(w.platform.takeMessages(),
                 (QStringList{QStringLiteral("Выйти без сохранениния?"), ChangedElsewhere(table)}));
        QVERIFY(w.form.isVisible());
        QCOMPARE(ReadBytes(table), theirs);

        w.platform.choices.enqueue(Platform::Answer::No);
        w.platform.answers.enqueue(true);
        w.trigger("N12");
        QVERIFY(!w.form.isVisible());
        QVERIFY(ReadBytes(table).contains(",2,2,1,1,1,"));
    }

    // The road the two windows take: both open one table, both enter a result
    // and save; the second save asks, and «Нет» keeps the first window's work.
    void theSecondOfTwoSavesNoLongerWinsInSilence() {
        const QString table = Path(QStringLiteral("two.ftb"));
        QVERIFY(WriteBytes(table, TwoTeamTableText(QStringLiteral("Лига"))));
        Window first;
        first.platform.fileNames.enqueue(table);
        first.trigger("N4");
        Window second;
        second.platform.fileNames.enqueue(table);
        second.platform.answers.enqueue(true);
        second.trigger("N4");
        first.addResult(2, 1, "2", "3", "0");
        second.addResult(2, 1, "2", "0", "4");
        first.trigger("N10");
        const QByteArray firstSaved = ReadBytes(table);
        QVERIFY(firstSaved.contains("!07.04.2007,2,2,1,3,0,") ||
                firstSaved.contains(",2,2,1,3,0,"));
        second.platform.clear();
        second.platform.answers.enqueue(false);
        second.trigger("N10");
        QCOMPARE(second.platform.takeMessages(), QStringList{ChangedElsewhere(table)});
        QCOMPARE(ReadBytes(table), firstSaved);
    }
};

TABLOVED_GUI_TEST_MAIN(SharedFiles)
#include "tst_sharedfiles.moc"
