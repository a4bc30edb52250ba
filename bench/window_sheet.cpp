// SPDX-License-Identifier: GPL-3.0-or-later
// «Протокол матча…» of one result of a full league with its players (32
// teams of 25 players, 736 results with six events each) opened through the
// real window's menu until the dialog has painted, against the yardstick of
// an empty dialog of the same widgets: the dialog's form alone as uic builds
// it, set up the same way (so the same size), opened modally and painted,
// nothing filled in. Each run closes the dialog once painted.
// Prints "sheet_ns=<median>" and "empty_ns=<median>"; with
// WINDOW_SHEET_STEPS set, each run's two times to stderr.

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <vector>

#include "FullLeague.h"
#include "WindowBench.h"
#include "files/TableFile.h"
#include "ui/DialogSetUp.h"
#include "ui/FT1.h"
#include "ui/Resources.h"
#include "ui_MatchSheetDialog.h"

using namespace tabloved;

namespace {

// Once a modal dialog of that name has painted (its children in the same
// pass), notes the time and rejects it, ending its exec().
class ClosePainted : public QObject {
public:
    ClosePainted(const QString& name, QElapsedTimer& timer) : name_(name), timer_(timer) {}
    qint64 elapsed = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && elapsed < 0 && watched->objectName() == name_) {
            auto* dialog = qobject_cast<QDialog*>(watched);
            if (dialog)
                QTimer::singleShot(0, dialog, [this, dialog] {
                    elapsed = timer_.nsecsElapsed();
                    dialog->reject();
                });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QString name_;
    QElapsedTimer& timer_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    InitResources();
    const QTemporaryDir dir;
    const QString table = dir.filePath(QStringLiteral("players.ftb"));
    League players = FullLeagueWithPlayers();
    SaveTable(players, table);

    BenchPlatform platform;
    TForm1 form(platform);
    form.show();
    QApplication::processEvents();
    platform.toOpen = {table};
    Child<QAction>(form, "N4")->trigger();
    form.repaint();
    QApplication::processEvents();
    // A result in the middle of the season: three events a side.
    Child<QComboBox>(form, "box_match")->setCurrentIndex(MaxMatches / 2);
    QAction* sheet = Child<QAction>(form, "actMatchSheet");

    constexpr int kRuns = 15;
    std::vector<qint64> sheets, empties;
    const bool steps = qEnvironmentVariableIsSet("WINDOW_SHEET_STEPS");
    for (int run = 0; run < kRuns; ++run) {
        QElapsedTimer timer;
        ClosePainted opened(QStringLiteral("MatchSheetDialog"), timer);
        app.installEventFilter(&opened);
        timer.start();
        sheet->trigger();
        app.removeEventFilter(&opened);
        if (opened.elapsed < 0 || platform.messages > 0) {
            std::fprintf(stderr, "the match sheet did not open\n");
            return 1;
        }
        sheets.push_back(opened.elapsed);
        QApplication::processEvents();

        ClosePainted empty(QStringLiteral("MatchSheetDialog"), timer);
        app.installEventFilter(&empty);
        timer.restart();
        {
            QDialog dialog(&form);
            Ui::MatchSheetDialog ui;
            ui.setupUi(&dialog);
            SetUpDialog(&dialog, ui.sheetButtons, QStringLiteral("Применить"));
            dialog.exec();
        }
        app.removeEventFilter(&empty);
        if (empty.elapsed < 0) {
            std::fprintf(stderr, "the empty dialog did not paint\n");
            return 1;
        }
        empties.push_back(empty.elapsed);
        QApplication::processEvents();
        if (steps)
            std::fprintf(stderr, "sheet %lld empty %lld\n", static_cast<long long>(sheets.back()),
                         static_cast<long long>(empties.back()));
    }
    std::printf("sheet_ns=%lld\nempty_ns=%lld\n", static_cast<long long>(Median(sheets)),
                static_cast<long long>(Median(empties)));
    return 0;
}
