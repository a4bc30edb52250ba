// SPDX-License-Identifier: GPL-3.0-or-later
// «Файл» → «Лиги сайта…»: the further leagues published into the league's
// site, added (each with its calendar), refused when they do not read or
// are there already, put in order, kept for the table file; the publish then
// writes each league into its own folder, and an empty list the league's
// own site as ever.

#include <QAction>
#include <QDialogButtonBox>
#include <QDir>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "files/CalendarFile.h"
#include "files/LeagueSite.h"
#include "files/RecentFiles.h"
#include "files/TableFile.h"
#include "support/FileTestSupport.h"
#include "support/SeasonLeague.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/SiteLeaguesDialog.h"

using namespace tabloved;

namespace {

// findChild gives null for a wrong name and for a right name on another widget type; either way
// qFatal ends the test program, so callers use the result without a check.
template <typename T>
T* Field(QDialog* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

QStringList Captions(QListWidget* list) {
    QStringList captions;
    for (int row = 0; row < list->count(); ++row) captions << list->item(row)->text();
    return captions;
}

// Works the dialog when it opens; then it is cancelled if still open.
void RunSiteLeagues(Window& w, const std::function<void(QDialog*)>& work) {
    // Queued before the trigger, since a modal dialog keeps the trigger from returning until it
    // closes: the zero timer fires inside the dialog's own event loop. If another dialog or none
    // is active, the work is not run.
    QTimer::singleShot(0, &w.form, [&]() {
        auto* dialog = qobject_cast<SiteLeaguesDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        work(dialog);
        if (dialog->isVisible()) dialog->reject();
    });
    w.trigger("actSiteLeagues");
    // With no dialog opened the timer may still be waiting; it has to run here, while the
    // references its lambda captured are alive.
    QCoreApplication::processEvents();
}

void Click(QDialog* dialog, const char* button) {
    QTest::mouseClick(Field<QPushButton>(dialog, button), Qt::LeftButton);
}

// The button is found by its standard role, so its caption does not matter to the test.
void Accept(QDialog* dialog) {
    QTest::mouseClick(
        Field<QDialogButtonBox>(dialog, "siteLeaguesButtons")->button(QDialogButtonBox::Ok),
        Qt::LeftButton);
}

}  // namespace

// The slots run in the order they are declared and share one folder and the program's settings.
// The list kept for top.ftb therefore outlives a slot, and the two later slots store a list of
// their own before they open a window.
class TestSiteLeaguesDialog : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // The league is taken by value, so the new title stays in this copy. Without a calendar only
    // the .ftb is written, which leaves a table whose .fkl does not exist.
    void Save(League league, const QString& name, const QString& title, bool calendar) const {
        league.LigaName = title;
        SaveTable(league, Path(name + QStringLiteral(".ftb")));
        if (calendar) SaveCalendar(league, Path(name + QStringLiteral(".fkl")));
    }

private slots:
    void initTestCase() {
        QVERIFY(dir_.isValid());
        Save(SeasonLeague(20, 30), QStringLiteral("top"), QStringLiteral("Высшая лига 2026/27"),
             true);
        League lower = SeasonLeague(12, 10);
        // Teams count from 1: numbers 3 to 12 become «Юг 3» to «Юг 12», while 1 and 2 keep the
        // names they came with.
        for (int k = 3; k <= 12; ++k) lower.Teams[k].name = QStringLiteral("Юг %1").arg(k);
        Save(lower, QStringLiteral("lower"), QStringLiteral("Первая лига 2026/27"), true);
        Save(SeasonLeague(20, 38), QStringLiteral("before"), QStringLiteral("Высшая лига 2025/26"),
             false);
        QVERIFY(WriteBytes(Path("broken.ftb"), ">Liga\r\n~A,x,0,0,0,0,,,\r\n"));
    }

    void furtherLeaguesAreChosenKeptAndPublishedEachIntoItsFolder() {
        Window w;
        w.form.OpenAtStart(Path("top.ftb"), Path("top.fkl"));
        // The findings are carried out of the dialog and compared after it has closed: a check
        // that fails inside the lambda would leave the lambda only, not the test.
        QStringList captions, errors;
        // Starts as true so that the check below also fails when the dialog never opened and the
        // lambda did not run.
        bool calendarEnabled = true;
        RunSiteLeagues(w, [&](QDialog* dialog) {
            auto* list = Field<QListWidget>(dialog, "siteLeaguesList");
            calendarEnabled = Field<QPushButton>(dialog, "siteLeagueCalendar")->isEnabled();
            // The file name is queued before the click, because the click asks for it at once. The
            // calendar clicked next goes to the league just added, with no row chosen by the test.
            w.platform.fileNames.enqueue(Path("lower.ftb"));
            Click(dialog, "siteLeagueAdd");
            w.platform.fileNames.enqueue(Path("lower.fkl"));
            Click(dialog, "siteLeagueCalendar");
            w.platform.fileNames.enqueue(Path("before.ftb"));
            Click(dialog, "siteLeagueAdd");
            // Refused, each with its message: the league's own table, one
            // listed already, one that does not read.
            for (const char* table : {"top.ftb", "lower.ftb", "broken.ftb"}) {
                w.platform.fileNames.enqueue(Path(QString::fromLatin1(table)));
                Click(dialog, "siteLeagueAdd");
            }
            errors = w.platform.errors;
            // The season before first.
            list->setCurrentRow(1);
            // Added in the order lower, before; moving row 1 up gives before, lower, the order
            // expected in the captions, in the settings and on the index.
            Click(dialog, "siteLeagueUp");
            captions = Captions(list);
            Accept(dialog);
        });
        QVERIFY(!calendarEnabled);
        QCOMPARE(captions, (QStringList{"Высшая лига 2025/26 — before.ftb",
                                        "Первая лига 2026/27 — lower.ftb + lower.fkl"}));
        QCOMPARE(errors.size(), 3);
        QCOMPARE(errors[0], QStringLiteral("Это таблица самой лиги: она на сайте и так."));
        QCOMPARE(errors[1], QStringLiteral("Эта таблица уже в списке."));
        QVERIFY2(errors[2].startsWith(Path("broken.ftb") + QStringLiteral(": ")),
                 qPrintable(errors[2]));
        // The list is looked up by the path of the league's own table. A league added without a
        // calendar keeps an empty second path.
        QCOMPARE(
            SiteLeaguesOf(*ProgramSettings(), Path("top.ftb")),
            (QList<RecentFile>{{Path("before.ftb"), {}}, {Path("lower.ftb"), Path("lower.fkl")}}));

        // The publish writes the three leagues, in that order on the index.
        const QString site = Path("site");
        w.platform.fileNames.enqueue(site);
        w.trigger("actSiteFolder");
        QCOMPARE(w.platform.unscripted, QStringList());
        QCOMPARE(w.platform.opened, QStringList{site + QStringLiteral("/index.html")});
        const QString index = QString::fromUtf8(ReadBytes(site + QStringLiteral("/index.html")));
        // A league's folder is named from its title in Latin letters, with the space and the slash
        // turned into hyphens: «Высшая лига 2026/27» gives vysshaya-liga-2026-27.
        const qsizetype top = index.indexOf(QStringLiteral("vysshaya-liga-2026-27/index.html"));
        const qsizetype lower = index.indexOf(QStringLiteral("pervaya-liga-2026-27/index.html"));
        const qsizetype before = index.indexOf(QStringLiteral("vysshaya-liga-2025-26/index.html"));
        // indexOf gives -1 for a missing link, so this chain proves that the three links are there
        // as well as their order.
        QVERIFY(top > 0 && lower > top && before > lower);
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/alltime.html")));
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/pervaya-liga-2026-27/calendar.ics")));
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/vysshaya-liga-2025-26/teams/20.html")));

        // Cancelled, the list stays; emptied, the league is its own site again.
        RunSiteLeagues(w, [&](QDialog* dialog) {
            Click(dialog, "siteLeagueRemove");
            dialog->reject();
        });
        QCOMPARE(SiteLeaguesOf(*ProgramSettings(), Path("top.ftb")).size(), 2);
        RunSiteLeagues(w, [&](QDialog* dialog) {
            // Two clicks empty the list of two with no row chosen between them, so the dialog must
            // have a current row on opening and again after the first removal.
            Click(dialog, "siteLeagueRemove");
            Click(dialog, "siteLeagueRemove");
            Accept(dialog);
        });
        QCOMPARE(SiteLeaguesOf(*ProgramSettings(), Path("top.ftb")), QList<RecentFile>());
        // No folder name is queued: the site is expected in the folder picked earlier. The team
        // pages move to its root, and the pages written for several leagues, alltime.html and the
        // further league's folder, must be gone.
        w.trigger("actPublishSite");
        QVERIFY(QFileInfo::exists(site + QStringLiteral("/teams/20.html")));
        QVERIFY(!QFileInfo::exists(site + QStringLiteral("/alltime.html")));
        QVERIFY(FilesUnder(site + QStringLiteral("/pervaya-liga-2026-27")).isEmpty());
    }

    // A folder of someone else's files is asked about with the names of
    // the site's files it holds, in the leagues' folders too; Нет writes nothing.
    void aFolderOfOtherFilesNamesTheFilesOfEveryLeague() {
        const QString folder = Path("their site");
        // Written in the order FilesUnder lists them, as the last check compares the two lists
        // directly. notes.txt is no page of the site, so the question must leave it out.
        const QStringList theirs = {"alltime.html", "notes.txt",
                                    "vysshaya-liga-2025-26/teams/3.html"};
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/vysshaya-liga-2025-26/teams")));
        for (const QString& name : theirs) QVERIFY(WriteBytes(folder + u'/' + name, "theirs"));
        {
            // The block ends the life of this QSettings, which writes its changes out before the
            // window reads the list.
            const std::unique_ptr<QSettings> settings = ProgramSettings();
            RememberSiteLeagues(*settings, Path("top.ftb"), {{Path("before.ftb"), {}}});
        }
        Window w;
        w.form.OpenAtStart(Path("top.ftb"), Path("top.fkl"));
        w.platform.fileNames.enqueue(folder);
        w.platform.answers.enqueue(false);
        w.trigger("actSiteFolder");
        QCOMPARE(w.platform.messages.size(), 1);
        QCOMPARE(w.platform.messages[0].text,
                 QStringLiteral("В папке %1 есть другие файлы, а сайта лиги нет.\r"
                                "Будут заменены: alltime.html, vysshaya-liga-2025-26/teams/3.html\r"
                                "Записать сайт в неё? Файлы с другими именами останутся как есть.")
                     .arg(QDir::toNativeSeparators(folder)));
        QCOMPARE(FilesUnder(folder), theirs);
    }

    // A table kept in the list and since removed.
    void aFurtherLeagueThatNoLongerReadsStopsThePublishWithItsName() {
        const QString site = Path("unread site");
        {
            const std::unique_ptr<QSettings> settings = ProgramSettings();
            // gone.ftb is never written by this class, so the list names a table that cannot be
            // read.
            RememberSiteLeagues(*settings, Path("top.ftb"), {{Path("gone.ftb"), {}}});
        }
        Window w;
        w.form.OpenAtStart(Path("top.ftb"), Path("top.fkl"));
        w.platform.fileNames.enqueue(site);
        w.trigger("actSiteFolder");
        QCOMPARE(w.platform.errors.size(), 1);
        QVERIFY2(w.platform.errors[0].startsWith(Path("gone.ftb") + QStringLiteral(": ")),
                 qPrintable(w.platform.errors[0]));
        // The unreadable league stops the publish before the first page: not even the league's own
        // pages are written.
        QVERIFY(FilesUnder(site).isEmpty());
    }
};

TABLOVED_GUI_TEST_MAIN(TestSiteLeaguesDialog)
#include "tst_siteleaguesdialog.moc"
