// The commands for the season as it really runs, through the real window:
// the calendar written as an iCalendar file.

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "support/FileTestSupport.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

namespace {

const QString kNoLeague = QStringLiteral("Сначала создайте или откройте таблицу");

template <typename T>
T* Field(QWidget* dialog, const char* name) {
    T* widget = dialog->findChild<T*>(QString::fromLatin1(name));
    if (!widget) qFatal("no control %s", name);
    return widget;
}

// Answers the next modal dialog when it opens: `fill` sets its fields, then
// the Ok or Cancel button of its button box `buttons` is pressed. The
// returned count tells how many dialogs were seen once the command ran.
struct DialogAnswer {
    int seen = 0;
};
std::shared_ptr<DialogAnswer> AnswerNextDialog(Window& w, const char* buttons,
                                               std::function<void(QDialog*)> fill, bool accept) {
    auto answer = std::make_shared<DialogAnswer>();
    QTimer::singleShot(0, &w.form, [answer, buttons, fill, accept]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        ++answer->seen;
        if (fill) fill(dialog);
        auto* box = Field<QDialogButtonBox>(dialog, buttons);
        QTest::mouseClick(box->button(accept ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                          Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();
    });
    return answer;
}

// Runs a menu command that opens a dialog, answered as above.
int RunDialogCommand(Window& w, const char* action, const char* buttons,
                     std::function<void(QDialog*)> fill, bool accept) {
    const auto answer = AnswerNextDialog(w, buttons, std::move(fill), accept);
    w.trigger(action);
    // A command that opened no dialog lets the waiting answer run now, harmlessly.
    QCoreApplication::processEvents();
    return answer->seen;
}

int Count(const QByteArray& bytes, const QByteArray& what) {
    return static_cast<int>(bytes.count(what));
}

}  // namespace

class SeasonCommands : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Four teams, two fixtures and one result.
    void SmallSeason(Window& w) const {
        w.buildLeague({"Альфа", "Бета", "Гамма", "Дельта"});
        w.saveTable(Path(QStringLiteral("season.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.addFixture(3, 4, "1");
        w.addResult(2, 3, "1", "2", "0");
        w.platform.clear();
    }

private slots:
    void initTestCase() { QVERIFY(dir_.isValid()); }

    // --- The calendar as an iCalendar file --------------------------------------

    void icsCommandStandsInTheFileMenu() {
        Window w;
        QVERIFY(w.get<QMenu>("N1")->actions().contains(w.get<QAction>("actCalendarIcs")));
        QCOMPARE(w.get<QAction>("actCalendarIcs")->text(),
                 QStringLiteral("Календарь в iCalendar…"));
    }

    void icsWithoutALeagueOrMatchesSaysSoAndWritesNothing() {
        Window w;
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{kNoLeague});
        w.buildLeague({"Альфа", "Бета"});
        w.platform.clear();
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 0);
        QCOMPARE(w.platform.takeMessages(), QStringList{QStringLiteral("В календаре нет матчей")});
        QVERIFY(w.platform.dialogs.isEmpty());
    }

    void icsFileHoldsTheFixturesAndTheResultsWhenAsked_data() {
        QTest::addColumn<bool>("withResults");
        QTest::addColumn<int>("events");
        QTest::newRow("fixtures only") << false << 2;
        QTest::newRow("with results") << true << 3;
    }
    void icsFileHoldsTheFixturesAndTheResultsWhenAsked() {
        QFETCH(bool, withResults);
        QFETCH(int, events);
        Window w;
        SmallSeason(w);
        const League before = w.form.league();
        const QString path = Path(QStringLiteral("season%1").arg(events));
        w.platform.fileNames.enqueue(path);
        const auto tick = [withResults](QDialog* dialog) {
            auto* box = Field<QCheckBox>(dialog, "icsWithResults");
            QVERIFY(box->isEnabled());
            QVERIFY(!box->isChecked());
            QCOMPARE(box->text(), QStringLiteral("с результатами"));
            box->setChecked(withResults);
        };
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", tick, true), 1);
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.dialogs[0].save);
        QCOMPARE(w.platform.dialogs[0].filters,
                 QStringList{QStringLiteral("Календарь iCalendar(*.ics)")});
        const QByteArray bytes = ReadBytes(path + ".ics");
        QCOMPARE(Count(bytes, "BEGIN:VEVENT\r\n"), events);
        QVERIFY(bytes.contains(QStringLiteral("SUMMARY:Альфа — Бета\r\n").toUtf8()));
        QCOMPARE(bytes.contains(QStringLiteral("SUMMARY:Бета — Гамма 2:0\r\n").toUtf8()),
                 withResults);
        QVERIFY(w.platform.messages.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
        QVERIFY(w.platform.opened.isEmpty());
        QCOMPARE(LeagueDifference(w.form.league(), before), QString());
    }

    void icsResultsChoiceIsOffWithoutResults() {
        Window w;
        w.buildLeague({"Альфа", "Бета"});
        w.saveTable(Path(QStringLiteral("two.ftb")));
        w.newCalendar();
        w.addFixture(1, 2, "1");
        w.platform.fileNames.enqueue(Path(QStringLiteral("two.ics")));
        bool enabled = true;
        const auto look = [&enabled](QDialog* dialog) {
            enabled = Field<QCheckBox>(dialog, "icsWithResults")->isEnabled();
        };
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", look, true), 1);
        QVERIFY(!enabled);
        QCOMPARE(Count(ReadBytes(Path(QStringLiteral("two.ics"))), "BEGIN:VEVENT"), 1);
    }

    void icsCancelledAtTheDialogOrTheFileNameWritesNothing() {
        Window w;
        SmallSeason(w);
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, false), 1);
        QVERIFY(w.platform.dialogs.isEmpty());
        w.platform.fileNames.enqueue(QString());
        QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 1);
        QCOMPARE(w.platform.dialogs.size(), 1);
        QVERIFY(w.platform.messages.isEmpty());
        QVERIFY(w.platform.errors.isEmpty());
    }

    void icsWrittenAgainKeepsItsUids() {
        Window w;
        SmallSeason(w);
        const QString path = Path(QStringLiteral("again.ics"));
        QByteArray first;
        for (int time = 0; time < 2; ++time) {
            w.platform.fileNames.enqueue(path);
            if (time == 1) w.platform.answers.enqueue(true);  // replace the file
            QCOMPARE(RunDialogCommand(w, "actCalendarIcs", "icsButtons", {}, true), 1);
            QByteArray uids;
            for (const QByteArray& line : ReadBytes(path).split('\n'))
                if (line.startsWith("UID:")) uids += line;
            if (time == 0)
                first = uids;
            else
                QCOMPARE(uids, first);
        }
        QVERIFY(w.platform.unscripted.isEmpty());
    }
};

TABLOVED_GUI_TEST_MAIN(SeasonCommands)
#include "tst_seasoncommands.moc"
