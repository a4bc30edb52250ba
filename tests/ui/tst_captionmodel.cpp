// SPDX-License-Identifier: GPL-3.0-or-later
// The rows of the result and calendar lists: captions made when shown, read
// as they were when the list was filled, and a list shown again unchanged
// left alone.

#include <QComboBox>
#include <QSignalSpy>
#include <utility>

#include "league/Editing.h"
#include "support/TestLeagues.h"
#include "support/TestMain.h"
#include "ui/CaptionModel.h"

using namespace tabloved;

namespace {

const QString kPrompt = QStringLiteral("Выбирете матч");

QString Result(const CaptionNames& names, const TMatch& match) {
    return ResultCaption(names, match);
}

// Four teams, two results (Альфа - Бета 2 - 1, Бета - Гамма 0 - 0): Дельта
// plays in neither.
League TwoResults() {
    // Teams and results are numbered from 1 in these tests: Teams[1] is Альфа, and Results[2] is
    // the second match, team 2 against team 3. The prompt takes row 0 of the selector, so result 2
    // is also row 2.
    return TestLeague({.name = {},
                       .teams = TeamsNamed({"Альфа", "Бета", "Гамма", "Дельта"}),
                       .results = {TMatch{1, 2, 2, 1, 39179, 1, TechMark::None},
                                   TMatch{2, 3, 0, 0, 39186, 2, TechMark::None}}});
}

// A selector showing a league's results through its caption rows.
struct Shown {
    // Members are built in the order they are declared, and the box has to come first because the
    // model is given its address.
    QComboBox box;
    CaptionModel* rows = new CaptionModel(kPrompt, &Result, &box);
    League league;

    explicit Shown(League shown) : league(std::move(shown)) {
        box.setModel(rows);
        // Filled from the member, not from the parameter, which has been moved from by now. The
        // tests then change this same league and show it again.
        rows->show(league, league.Results);
    }
};

QStringList Texts(const QComboBox& box) {
    QStringList texts;
    for (int row = 0; row < box.count(); ++row) texts.append(box.itemText(row));
    return texts;
}

}  // namespace

class CaptionRows : public QObject {
    Q_OBJECT

private slots:
    void aListReadsAsItDidWhenFilled() {
        Shown shown(TwoResults());
        // The names refer to the members of shown itself, not to copies, so an edit to league is
        // what the next show() reads.
        auto& [box, rows, league] = shown;
        const QStringList filled{kPrompt, QStringLiteral("Альфа - Бета 2 - 1"),
                                 QStringLiteral("Бета - Гамма 0 - 0")};
        QCOMPARE(Texts(box), filled);

        // Changed after the list was filled: the list still reads the same,
        // until it is shown again.
        league.Teams[1].name = QStringLiteral("Омега");
        // The two edits touch different rows: the new team name belongs in row 1 and the five
        // goals in row 2. Both rows keep their old texts until show() is called, then read "Омега
        // - Бета 2 - 1" and "Бета - Гамма 5 - 0".
        league.Results[2].goals_dom = 5;
        QCOMPARE(Texts(box), filled);
        rows->show(league, league.Results);
        QCOMPARE(Texts(box), (QStringList{kPrompt, QStringLiteral("Омега - Бета 2 - 1"),
                                          QStringLiteral("Бета - Гамма 5 - 0")}));
    }

    // "change" picks one edit made between two fillings, and "reset" tells whether any caption
    // reads differently because of it. What counts is the text shown, not whether the league's
    // data changed.
    void aListShownAgainReadingTheSameIsLeftAlone_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("reset");
        QTest::newRow("nothing changed") << 0 << false;
        QTest::newRow("a team in no result renamed") << 1 << false;
        QTest::newRow("a walkover's stored score changed") << 2 << false;
        QTest::newRow("a team in a result renamed") << 3 << true;
        QTest::newRow("a result removed") << 4 << true;
    }
    void aListShownAgainReadingTheSameIsLeftAlone() {
        QFETCH(int, change);
        QFETCH(bool, reset);
        // A walkover's caption shows its mark, whatever the score stored.
        League walkover = TwoResults();
        // Set before the first filling, so row 2 shows the mark from the start and the later
        // change of its goals to 9 has no effect on its text.
        walkover.Results[2].tech = TechMark::HomeWin;
        Shown shown(walkover);
        auto& [box, rows, league] = shown;
        // A row other than the first is chosen because a model reset makes a combo box lose its
        // selection; an index still at 2 shows that the list was left alone.
        box.setCurrentIndex(2);
        const QString before = box.itemText(2);
        // Attached after the first filling, so it counts only the reset, if any, from the show()
        // below.
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);

        if (change == 1) league.Teams[4].name = QStringLiteral("Эпсилон");
        if (change == 2) league.Results[2].goals_dom = 9;
        // Team 2 plays in both results, so both captions change, whereas team 4 above plays in
        // neither.
        if (change == 3) league.Teams[2].name = QStringLiteral("Эпсилон");
        if (change == 4) league.Results[2] = TMatch{};
        rows->show(league, league.Results);
        QCOMPARE(resets.count(), reset ? 1 : 0);
        if (!reset) {
            QCOMPARE(box.currentIndex(), 2);
            QCOMPARE(box.itemText(2), before);
        }
    }

    void rowsEditedThroughTheSelectorKeepTheirTexts() {
        Shown shown(TwoResults());
        auto& [box, rows, league] = shown;

        // An entered result shows its goals as typed.
        box.addItem(QStringLiteral("Гамма - Альфа 03 - 1"));
        box.setItemText(1, QStringLiteral("Альфа - Бета 2 - 2"));
        box.removeItem(2);
        QCOMPARE(Texts(box), (QStringList{kPrompt, QStringLiteral("Альфа - Бета 2 - 2"),
                                          QStringLiteral("Гамма - Альфа 03 - 1")}));
        // Clearing takes the prompt away too, so it has to be added again as an ordinary row.
        box.clear();
        QCOMPARE(box.count(), 0);
        box.addItem(kPrompt);
        QCOMPARE(Texts(box), QStringList{kPrompt});

        // Shown from the league again, every row is the league's.
        rows->show(league, league.Results);
        QCOMPARE(Texts(box), (QStringList{kPrompt, QStringLiteral("Альфа - Бета 2 - 1"),
                                          QStringLiteral("Бета - Гамма 0 - 0")}));
    }

    void aRowWithItsOwnTextCountsAsTheSameWhenItReadsTheSame() {
        Shown shown(TwoResults());
        auto& [box, rows, league] = shown;
        box.setItemText(1, QStringLiteral("Альфа - Бета 2 - 1"));
        QSignalSpy resets(rows, &QAbstractItemModel::modelReset);
        rows->show(league, league.Results);
        QCOMPARE(resets.count(), 0);
        // The same score as a number but not as text: "02 - 1" differs from the league's "2 - 1",
        // so this time the list is reset and the typed text gives way to the league's.
        box.setItemText(1, QStringLiteral("Альфа - Бета 02 - 1"));
        rows->show(league, league.Results);
        QCOMPARE(resets.count(), 1);
        QCOMPARE(box.itemText(1), QStringLiteral("Альфа - Бета 2 - 1"));
    }

    void thePromptAloneIsOneRow() {
        Shown shown(TwoResults());
        auto& [box, rows, league] = shown;
        rows->showPrompt();
        QCOMPARE(Texts(box), QStringList{kPrompt});
        // The prompt must not be editable in place, even though rows can be given texts through
        // the selector.
        QVERIFY(!(rows->flags(rows->index(0)) & Qt::ItemIsEditable));
    }
};

TABLOVED_GUI_TEST_MAIN(CaptionRows)
#include "tst_captionmodel.moc"
