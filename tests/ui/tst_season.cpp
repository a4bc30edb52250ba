// SPDX-License-Identifier: GPL-3.0-or-later
// A whole small season played through the window: four teams, both rounds,
// fixtures taken over from the calendar, one correction of each kind, and the
// final table checked against a hand computation.

#include <QAction>
#include <QTemporaryDir>

#include "support/ProgramTexts.h"
#include "support/TestMain.h"
#include "support/Window.h"

using namespace tabloved;

class Season : public QObject {
    Q_OBJECT

private slots:
    void aSeasonEndsInTheHandComputedTable() {
        QTemporaryDir dir;
        Window w;
        w.buildLeague({"Арсенал", "Балтика", "Волга", "Дружба"});

        // Rounds 1 to 5 typed straight into the result entry.
        struct Played {
            int home, away;
            const char* tur;
            const char* goalsHome;
            const char* goalsAway;
        };
        const Played played[] = {
            {1, 2, "1", "2", "1"}, {3, 4, "1", "0", "0"}, {1, 3, "2", "1", "1"},
            {2, 4, "2", "3", "0"}, {1, 4, "3", "0", "2"}, {2, 3, "3", "1", "2"},
            {2, 1, "4", "0", "0"}, {4, 3, "4", "1", "3"}, {3, 1, "5", "2", "0"},
            {4, 2, "5", "1", "1"},
        };
        for (const Played& p : played) w.addResult(p.home, p.away, p.tur, p.goalsHome, p.goalsAway);
        QCOMPARE(w.platform.takeMessages(), QStringList());

        // Round 6 planned in the calendar, then taken over into the result entry.
        w.platform.fileNames.enqueue(dir.filePath("season"));
        w.get<QAction>("N7")->trigger();
        w.platform.answers.enqueue(true);
        w.click("BitBtn5");
        for (auto [home, away] : {std::pair{4, 1}, std::pair{3, 2}}) {
            w.combo("kal_dom")->setCurrentIndex(home);
            w.combo("kal_gos")->setCurrentIndex(away);
            w.type("tur_kal", "6");
            w.click("BitBtn4");
        }
        QCOMPARE(w.calendarItems(), (QStringList{"Список игр в календаре", "Дружба - Арсенал 6 тур",
                                                 "Волга - Балтика 6 тур"}));
        const std::pair<const char*, const char*> scores[] = {{"0", "1"}, {"4", "0"}};
        for (int fixture = 1; fixture <= 2; ++fixture) {
            w.clickFixture(fixture);
            QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("6"));
            w.type("ball_dom", scores[fixture - 1].first);
            w.type("ball_gos", scores[fixture - 1].second);
            w.click("BitBtn3");
        }
        QCOMPARE(w.platform.takeMessages(), QStringList{texts::kDropCalendar});
        QCOMPARE(w.combo("box_match")->count(), 13);

        // Hand computation after twelve matches.
        QCOMPARE(w.row(1), (QStringList{"1", "Волга", "6", "4", "2", "0", "12", "3", "14"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Арсенал", "6", "2", "2", "2", "4", "6", "8"}));
        QCOMPARE(w.row(3), (QStringList{"3", "Балтика", "6", "1", "2", "3", "6", "9", "5"}));
        QCOMPARE(w.row(4), (QStringList{"4", "Дружба", "6", "1", "2", "3", "4", "8", "5"}));

        // The last result corrected from 4:0 to 4:1.
        w.choose("box_match", 12);
        QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Волга"));
        w.type("Edit4", "1");
        w.click("BitBtn9");
        QCOMPARE(w.items("box_match").value(12), QStringLiteral("Волга - Балтика 4 - 1"));

        // A team renamed and given the win it brought with it.
        w.choose("Ed_team", 4);
        QCOMPARE(w.edit("ed_win")->text(), QStringLiteral("0"));
        w.type("ed_name", "Динамо");
        w.type("ed_win", "1");
        w.click("BitBtn7");
        QCOMPARE(w.platform.errors, QStringList());

        QCOMPARE(w.row(1), (QStringList{"1", "Волга", "6", "4", "2", "0", "12", "4", "14"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Арсенал", "6", "2", "2", "2", "4", "6", "8"}));
        QCOMPARE(w.row(3), (QStringList{"3", "Динамо", "7", "2", "2", "3", "4", "8", "8"}));
        QCOMPARE(w.row(4), (QStringList{"4", "Балтика", "6", "1", "2", "3", "7", "9", "5"}));

        // The table after round 3 only.
        w.type("MaxT", "3");
        w.click("BitBtn10");
        QCOMPARE(w.row(1), (QStringList{"1", "Динамо", "4", "2", "1", "1", "2", "3", "7"}));
        QCOMPARE(w.row(2), (QStringList{"2", "Волга", "3", "1", "2", "0", "3", "2", "5"}));
        QCOMPARE(w.row(3), (QStringList{"3", "Арсенал", "3", "1", "1", "1", "3", "4", "4"}));
        QCOMPARE(w.row(4), (QStringList{"4", "Балтика", "3", "1", "0", "2", "5", "4", "3"}));
    }
};

TABLOVED_GUI_TEST_MAIN(Season)
#include "tst_season.moc"
