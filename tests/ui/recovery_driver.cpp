// SPDX-License-Identifier: GPL-3.0-or-later
// The real window on the scripted desktop, for the recovery tests: it makes
// a change through the real controls, says "ready" on its output once the
// window has written its recovery pair (within a second of the change) and
// waits to be killed.
//
//   recovery_driver TABLE CALENDAR   opens them, adds a result and a fixture
//   recovery_driver                  builds a new league of four, adds a result
//   recovery_driver regulations      the same, then head-to-head first and
//                                    5 points off the fourth team
//   recovery_driver players          the same, then two players of the first
//                                    team's squad, the result's match sheet and
//                                    a ban set by hand
//   recovery_driver in-place TABLE   opens it, renames the first team and adds
//                                    a result; once the pair is written, says
//                                    "ready" and saves the table, killed
//                                    (SIGKILL) as the new bytes pass the
//                                    previous file's size

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>

#include "files/Recovery.h"
#include "support/FileSizeLimit.h"
#include "support/RussianDates.h"
#include "support/Window.h"
#include "ui/Application.h"

namespace {

// Runs `action`, whose dialog `fill` fills before its Ok is pressed.
void RunDialog(Window& w, const char* action, const std::function<void(QDialog*)>& fill) {
    QTimer::singleShot(0, &w.form, [fill]() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        fill(dialog);
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    w.trigger(action);
}

void SayReady() {
    std::fputs("ready\n", stdout);
    std::fflush(stdout);
}

// Whether the window's recovery pair is on disk, its note written.
bool PairWritten() {
    const QDir root(tabloved::RecoveryRoot());
    for (const QString& pair : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (QFileInfo::exists(root.filePath(pair + QStringLiteral("/note.json")))) return true;
    return false;
}

// Saves the opened table with its first team renamed and a result added,
// killed half-way through the write.
int SaveKilledHalfWay(Window& w, const QString& table) {
    w.platform.fileNames.enqueue(table);
    w.trigger("N4");
    w.choose("Ed_team", 1);
    w.type("ed_name", QStringLiteral("Динамо"));
    w.click("BitBtn7");
    w.addResult(1, 2, "1", "2", "1");
    if (!w.platform.errors.isEmpty() || !w.platform.unscripted.isEmpty()) return 1;
    if (!QTest::qWaitFor(PairWritten, 60000)) return 1;
    // Room for the copy of the previous bytes and the notes, not for the new table.
    KillPastFileSize(QFileInfo(table).size());
    SayReady();
    w.trigger("N10");
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    SetUpApplication(app);
    UseRussianDates();
    const QStringList arguments = QApplication::arguments();
    Window w;
    w.form.show();
    if (arguments.size() == 3 && arguments[1] == QStringLiteral("in-place"))
        return SaveKilledHalfWay(w, arguments[2]);
    if (arguments.size() >= 3) {
        w.platform.fileNames.enqueue(arguments[1]);
        w.trigger("N4");
        w.platform.fileNames.enqueue(arguments[2]);
        w.trigger("N5");
        w.addResult(2, 3, "2", "4", "0");
        w.addFixture(3, 4, "5");
    } else {
        w.buildLeague({"Арсенал", "Челси", "Ливерпуль", "Эвертон"});
        w.addResult(1, 2, "1", "2", "1");
    }
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("regulations")) {
        RunDialog(w, "actRules", [](QDialog* dialog) {
            auto* preset = dialog->findChild<QComboBox*>(QStringLiteral("rulesPreset"));
            preset->setCurrentIndex(1);
            emit preset->activated(1);
        });
        RunDialog(w, "actDeduction", [](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("dedTeam"))->setCurrentIndex(4);
            dialog->findChild<QSpinBox*>(QStringLiteral("dedPoints"))->setValue(5);
            dialog->findChild<QPushButton*>(QStringLiteral("dedAdd"))->click();
        });
    }
    if (arguments.size() == 2 && arguments[1] == QStringLiteral("players")) {
        RunDialog(w, "actSquads", [](QDialog* dialog) {
            for (const auto& [number, name] : {std::pair{9, "Иванов"}, std::pair{4, "Петров"}}) {
                dialog->findChild<QSpinBox*>(QStringLiteral("squadNumber"))->setValue(number);
                dialog->findChild<QLineEdit*>(QStringLiteral("squadName"))
                    ->setText(QString::fromUtf8(name));
                dialog->findChild<QPushButton*>(QStringLiteral("squadAdd"))->click();
            }
        });
        w.choose("box_match", 1);
        RunDialog(w, "actMatchSheet", [](QDialog* dialog) {
            dialog->findChild<QLineEdit*>(QStringLiteral("sheetHomeLine"))
                ->setText(QStringLiteral("12 Иванов, 67 Иванов (пен.), ЖК 30 Петров"));
        });
        RunDialog(w, "actBan", [](QDialog* dialog) {
            dialog->findChild<QComboBox*>(QStringLiteral("banTeam"))->setCurrentIndex(1);
            dialog->findChild<QSpinBox*>(QStringLiteral("banMatches"))->setValue(2);
            dialog->findChild<QLineEdit*>(QStringLiteral("banReason"))
                ->setText(QStringLiteral("драка"));
            dialog->findChild<QPushButton*>(QStringLiteral("banAdd"))->click();
        });
    }
    if (!w.platform.errors.isEmpty() || !w.platform.unscripted.isEmpty()) return 1;
    // The pair is written from the event loop, at most a second after the change.
    QTimer::singleShot(1500, SayReady);
    return QApplication::exec();
}
