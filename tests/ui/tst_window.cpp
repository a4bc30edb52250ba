// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the desktop user meets it: replacing files from the save
// dialogs, where the file dialogs start, help, the standings grid's figures and
// fixed titles, the keyboard, and the hints of the text fields.

#include <QAbstractItemDelegate>
#include <QClipboard>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include "files/TableFile.h"
#include "support/TestMain.h"
#include "support/Window.h"
#include "ui/CodePageValidator.h"
#include "ui/FTAbout.h"
#include "ui/Platform.h"

using namespace tabloved;

namespace {

// The grid's designed column widths, the place column first.
constexpr int kColumnWidths[] = {16, 116, 19, 19, 18, 17, 27, 27, 20};

// A file that cannot be opened gives the same empty array as an empty one, so compare the result
// with content known not to be empty.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `QVERIFY` leaves just this helper when it fails; the failure is recorded, but the calling test
// runs on. The file is flushed and closed as `file` goes out of scope.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The width the grid's own cell painter asks for to show a cell whole.
int NeededWidth(const QTableWidget* grid, int row, int column) {
    // Goes through the delegate's `sizeHint`, so the answer follows the face the grid really draws
    // with. Callers compare it with the column's width less one, the pixel taken by the grid line:
    // 19 for the last column of 20.
    const QModelIndex index = grid->model()->index(row, column);
    QStyleOptionViewItem option;
    option.initFrom(grid->viewport());
    option.font = grid->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.widget = grid;
    option.rect = QRect(0, 0, kColumnWidths[column] - 1, 14);
    return grid->itemDelegateForIndex(index)->sizeHint(option, index).width();
}

// Cell (row, column) in the grid's own coordinates; row 0 and column 0 are
// drawn by the headers.
QRect CellRect(const QTableWidget* grid, int row, int column) {
    // Three widgets share the drawing: the horizontal header has the title row, the vertical
    // header the places below it, and the grid's viewport the rest. The position is first found in
    // the right one and then mapped to the grid, so it follows scrolling.
    const QHeaderView* titles = grid->horizontalHeader();
    const QHeaderView* places = grid->verticalHeader();
    const QWidget* in = row == 0      ? titles->viewport()
                        : column == 0 ? places->viewport()
                                      : grid->viewport();
    // Below the titles the place column starts at the left edge of its own header, hence 0.
    // Likewise a title right of the first column starts at the top of its header.
    const int x = row == 0 || column != 0 ? titles->sectionViewportPosition(column) : 0;
    const int y = column == 0 || row != 0 ? places->sectionViewportPosition(row) : 0;
    // A place fills the vertical header's whole width, whatever the first column's section
    // measures.
    const int width = column == 0 && row != 0 ? places->width() : titles->sectionSize(column);
    const int height = row == 0 ? titles->height() : places->sectionSize(row);
    return QRect(in->mapTo(grid, QPoint(x, y)), QSize(width, height));
}

// Plain digits from start to end: an empty cell, a sign or a name such as "Команда 1" is not a
// figure.
bool IsNumber(const QString& text) {
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(text).hasMatch();
}

// The cells of the grid, in its own coordinates, whose text the usual face
// cannot show whole, and every figure below the titles as soon as one figure
// does not fit the usual face with a blank pixel before the grid line: the
// grid draws them in a narrower face.
QList<QRect> NarrowCells(const QTableWidget* grid) {
    // Works in two passes, because a single figure that is too wide changes how all the others are
    // drawn. The first pass finds out whether there is such a figure, the second collects the
    // cells. It predicts the grid's choice from font metrics, without asking the grid's delegate.
    const QFontMetrics metrics(grid->font());
    const int margin = grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1;
    // The left margin plus the ink's right edge, counted from the pen position. It reads the item
    // without a null check, so callers make sure first that there is one.
    const auto needed = [&](int row, int column) {
        return margin + metrics.tightBoundingRect(grid->item(row, column)->text()).right() + 1;
    };
    const auto width = [&](int row, int column) { return CellRect(grid, row, column).width() - 1; };
    // The title row is left out even if a title were a number, and a missing item is no figure.
    const auto figure = [&](int row, int column) {
        return row > 0 && grid->item(row, column) && IsNumber(grid->item(row, column)->text());
    };
    bool figuresNarrow = false;
    // The extra 1 is the blank pixel before the grid line. In a cell 20 wide, 19 remain: a figure
    // that needs 18 fits, one that needs 19 does not, while a name that needs 19 still does.
    for (int column = 0; column < grid->columnCount(); ++column)
        for (int row = 1; row < grid->rowCount(); ++row)
            if (figure(row, column) && needed(row, column) + 1 > width(row, column))
                figuresNarrow = true;
    QList<QRect> cells;
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* item = grid->item(row, column);
            if (!item || item->text().isEmpty()) continue;
            // Figures share one verdict; names and titles are each judged by their own width.
            const bool narrow =
                figure(row, column) ? figuresNarrow : needed(row, column) > width(row, column);
            if (narrow) cells.append(CellRect(grid, row, column));
        }
    return cells;
}

// Counts the paints a widget receives.
class PaintCount : public QObject {
public:
    // The counter becomes a child of the widget it watches, which deletes it, so callers create it
    // with `new` and never delete it.
    explicit PaintCount(QWidget* widget) : QObject(widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        // Passes the event on, so the widget still paints as usual while it is counted.
        return QObject::eventFilter(watched, event);
    }
};

// Shows the window and gives it the keyboard.
void ShowActive(Window& w) {
    // Key events and focus checks depend on an active window. A failed wait leaves this helper and
    // is recorded as a failure of the test.
    w.form.show();
    w.form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w.form));
}

// A league of three teams saved to `table`, with a calendar of two fixtures
// (1 - 2 in round 3, 2 - 3 in round 4).
void LeagueWithCalendar(Window& w, const QString& table) {
    w.buildLeague({QStringLiteral("Альфа"), QStringLiteral("Бета"), QStringLiteral("Гамма")});
    // Saved before the calendar is made, because a calendar belongs to a saved table. The messages
    // of these steps stay recorded, so a test that counts messages clears the platform after this
    // call.
    w.saveTable(table);
    w.newCalendar();
    w.addFixture(1, 2, QStringLiteral("3"));
    w.addFixture(2, 3, QStringLiteral("4"));
}

// Enables and brings to front every group and page holding `widget`, so the
// keyboard can reach it.
void Reveal(Window& w, QWidget* widget) {
    // Climbs from the widget itself up to the form, which is left as it is. Each level is enabled,
    // since a control in a disabled group cannot take the focus.
    for (QWidget* parent = widget; parent && parent != &w.form; parent = parent->parentWidget()) {
        parent->setEnabled(true);
        // `QTabWidget` keeps its pages in an inner stacked widget, so a page's tab widget is its
        // grandparent, not its parent.
        const QWidget* stack = parent->parentWidget();
        if (auto* pages = qobject_cast<QTabWidget*>(stack ? stack->parentWidget() : nullptr))
            pages->setCurrentWidget(parent);
    }
}

// Runs `answer` on the file dialog once it is shown.
void OnFileDialog(const std::function<void(QFileDialog*)>& answer) {
    // Call it before the code that opens the dialog, since that call blocks until the dialog
    // closes. `answer` is captured by copy because this function has returned by the time the
    // timer fires; what the answer itself refers to must still live then.
    QTimer::singleShot(0, [answer]() {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        answer(dialog);
    });
}

}  // namespace

// Most tests build a `Window`, whose `platform` takes queued file names and answers and records
// messages, opened files and errors, so no real dialog appears. The two tests of where file
// dialogs start use `QtPlatform` instead and answer real `QFileDialog` windows. A slot ending in
// `_data` supplies the rows for the slot of the same name without that ending.
class WindowBehaviour : public QObject {
    Q_OBJECT

private slots:
    void saveDialogsAskAboutTheFileActuallyWritten_data();
    void saveDialogsAskAboutTheFileActuallyWritten();
    void saveDialogAsksNothingAboutANewName();
    void fileDialogsStartInTheFolderLastUsed();
    void saveDialogsStartWithTheOfferedName();

    void helpThatCannotBeOpenedIsReportedWithItsName();

    void gridShowsEveryFigureOfAFullLeagueWhole();
    void figureTooLongIsCutVisiblyWithItsValueInTheTooltip();
    void aboutWindowShowsTheBuildSettingsWhole();
    void titlesAndPlacesStayWhenTheGridScrolls();
    void gridCellsLookAsTheStyleDrawsThem_data();
    void gridCellsLookAsTheStyleDrawsThem();
    void theGridDrawsAllItsFiguresInOneFace();
    void twoDigitFiguresStayClearOfTheGridLines_data();
    void twoDigitFiguresStayClearOfTheGridLines();
    void onAScreenThatHoldsItTheWindowIsAsDesigned();
    void onAScreenTooSmallTheContentScrollsWithinTheScreen();
    void headersRepaintOnlyWhenTheirOwnCellsChange();

    void arrowKeysInTheCalendarTakeTheFixtureOver();
    void returnAndEnterPressTheFocusedButton_data();
    void returnAndEnterPressTheFocusedButton();
    void escInAControlPressesTheCancelButton_data();
    void escInAControlPressesTheCancelButton();
    void escClosingAPopupLeavesTheCancelButtonAlone_data();
    void escClosingAPopupLeavesTheCancelButtonAlone();
    void escClosingAContextMenuLeavesTheCancelButtonAlone_data();
    void escClosingAContextMenuLeavesTheCancelButtonAlone();

    void resultNamesFollowARenameWhileThePromptIsChosen();
    void calendarRowsAreFifteenPixelsHigh();
    void refusedCharacterIsExplainedUnderTheField_data();
    void refusedCharacterIsExplainedUnderTheField();
};

// --- Replacing files -----------------------------------------------------------

void WindowBehaviour::saveDialogsAskAboutTheFileActuallyWritten_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("replace");

    // Each command with the extension it writes. Two spellings of the name and two answers for
    // each of the four give 16 rows.
    const struct {
        const char* command;
        const char* extension;
    } commands[] = {{"N7", ".ftb"}, {"N8", ".fkl"}, {"N14", ".html"}, {"N18", ".html"}};
    for (const auto& c : commands) {
        const QString ext = QString::fromLatin1(c.extension);
        // Both spellings must lead to the same file: "victim" gets the extension added,
        // "victim.ftb" must not get it twice.
        for (const QString& typed : {QStringLiteral("victim"), QStringLiteral("victim") + ext})
            for (const bool replace : {false, true})
                QTest::addRow("%s, typed %s, %s", c.command, qPrintable(typed),
                              replace ? "Yes" : "No")
                    << QString::fromLatin1(c.command) << ext << typed << replace;
    }
}

void WindowBehaviour::saveDialogsAskAboutTheFileActuallyWritten() {
    QFETCH(QString, command);
    QFETCH(QString, extension);
    QFETCH(QString, typed);
    QFETCH(bool, replace);

    QTemporaryDir dir;
    Window w;
    LeagueWithCalendar(w, dir.filePath(QStringLiteral("league.ftb")));
    const QString victim = dir.filePath(QStringLiteral("victim") + extension);
    // Any change to these bytes shows that the file was replaced.
    const QByteArray old("what the user keeps\r\n");
    WriteFile(victim, old);
    w.platform.clear();

    // The queued name is what the user typed; the queued answer is for the question that should
    // follow, true meaning Yes.
    w.platform.fileNames.enqueue(dir.filePath(typed));
    w.platform.answers.enqueue(replace);
    w.trigger(command.toLatin1().constData());

    // The question must name the file with its extension even when the name was typed without one,
    // since that is the file at stake.
    const QString question = QStringLiteral("Файл %1 уже существует. Заменить его?")
                                 .arg(QDir::toNativeSeparators(victim));
    QCOMPARE(w.platform.takeMessages(), QStringList{question});
    QCOMPARE(w.platform.unscripted, QStringList());
    QCOMPARE(w.platform.errors, QStringList());
    // The old content must survive a No and be gone after a Yes, so both directions are checked at
    // once.
    QCOMPARE(ReadAll(victim) == old, !replace);
    // Nothing else was written beside it, and a refused report is not opened.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files).size(), 2);
    // The prefix "N1" picks out the two commands that write web pages, N14 and N18, and not N7 or
    // N8. So something is opened exactly when a report was really written.
    QCOMPARE(w.platform.opened.isEmpty(), !replace || !command.startsWith(QStringLiteral("N1")));
}

void WindowBehaviour::saveDialogAsksNothingAboutANewName() {
    QTemporaryDir dir;
    Window w;
    LeagueWithCalendar(w, dir.filePath(QStringLiteral("league.ftb")));
    w.platform.clear();
    w.platform.fileNames.enqueue(dir.filePath(QStringLiteral("fresh")));
    w.trigger("N7");
    QCOMPARE(w.platform.takeMessages(), QStringList());
    // The question is about fresh.ftb, the name written, which does not exist yet, so there is
    // nothing to ask.
    QVERIFY(QFile::exists(dir.filePath(QStringLiteral("fresh.ftb"))));
}

void WindowBehaviour::fileDialogsStartInTheFolderLastUsed() {
#ifdef Q_OS_WIN
    QSKIP("Windows' home folder is the user's profile, not $HOME");
#endif
    // Home, chosen and working folders are three different ones, so the folder a dialog starts in
    // tells which rule picked it.
    QTemporaryDir home;
    QTemporaryDir chosen;
    QTemporaryDir working;
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    const QString oldWorking = QDir::currentPath();
    QDir::setCurrent(working.path());
    // An open dialog accepts only a file that exists, so one is put there to be chosen.
    WriteFile(chosen.filePath(QStringLiteral("a.ftb")), "x\r\n");

    QtPlatform platform;
    const QStringList filters = {QStringLiteral("Футбальная таблица(*.ftb)")};
    QStringList startedIn;
    bool asksOfItsOwn = true;
    OnFileDialog([&](QFileDialog* dialog) {
        startedIn.append(dialog->directory().absolutePath());
        dialog->selectFile(chosen.filePath(QStringLiteral("a.ftb")));
        // `QFileDialog::accept` is protected while `QDialog::accept` is public; through the base
        // pointer the virtual call still reaches the file dialog's own version.
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(platform.openFileName(nullptr, filters, 1), chosen.filePath(QStringLiteral("a.ftb")));
    // The second dialog is a save dialog on the same `platform`, so it also shows that opening and
    // saving share the folder last used.
    OnFileDialog([&](QFileDialog* dialog) {
        startedIn.append(dialog->directory().absolutePath());
        asksOfItsOwn = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        dialog->reject();
    });
    QCOMPARE(platform.saveFileName(nullptr, filters, 1, {}), QString());

    // Put back before the comparisons below, because a failing one leaves the function at once and
    // later tests would run with the changed folders.
    QDir::setCurrent(oldWorking);
    qputenv("HOME", oldHome);
    QCOMPARE(startedIn,
             (QStringList{QDir(home.path()).absolutePath(), QDir(chosen.path()).absolutePath()}));
    // The program asks about the name it writes; the dialog must not ask too.
    QVERIFY(!asksOfItsOwn);
}

// A save dialog offered a path starts in its folder with its name in the
// name field; offered a name alone, in the folder last used.
void WindowBehaviour::saveDialogsStartWithTheOfferedName() {
    QTemporaryDir last;
    QTemporaryDir table;
    QtPlatform platform;
    const QStringList filters = {QStringLiteral("Веб-страница(*.html)")};
    // The first dialog is there to set the folder last used; the two after it are the ones
    // examined.
    OnFileDialog([&](QFileDialog* dialog) {
        dialog->selectFile(last.filePath(QStringLiteral("a.html")));
        static_cast<QDialog*>(dialog)->accept();
    });
    QCOMPARE(platform.saveFileName(nullptr, filters, 1, {}), last.filePath("a.html"));
    QStringList seen;
    // Notes the folder and the selected name, then cancels. Two entries come from each dialog,
    // which gives the four strings compared at the end.
    const auto look = [&seen](QFileDialog* dialog) {
        seen.append(dialog->directory().absolutePath());
        seen.append(dialog->selectedFiles().value(0));
        dialog->reject();
    };
    // Queued anew for each dialog, since a single-shot timer answers just one.
    OnFileDialog(look);
    platform.saveFileName(nullptr, filters, 1,
                          table.filePath(QStringLiteral("Лига — таблица.html")));
    OnFileDialog(look);
    platform.saveFileName(nullptr, filters, 1, QStringLiteral("Лига.html"));
    QCOMPARE(seen, (QStringList{QDir(table.path()).absolutePath(),
                                table.filePath(QStringLiteral("Лига — таблица.html")),
                                QDir(last.path()).absolutePath(),
                                last.filePath(QStringLiteral("Лига.html"))}));
}

// --- Help ----------------------------------------------------------------------

void WindowBehaviour::helpThatCannotBeOpenedIsReportedWithItsName() {
    Window w;
    // The help file is looked for beside the program, so the expected path starts from the test's
    // own folder.
    const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/help.chm");
    w.trigger("N15");
    QCOMPARE(w.platform.opened, QStringList{help});
    // An opened help file gives no message. Taking the messages here also empties the list before
    // the failing attempt.
    QCOMPARE(w.platform.takeMessages(), QStringList());

    // From now on the platform reports that the desktop could not open the file, and the same
    // command must say so.
    w.platform.desktopOpens = false;
    w.trigger("N15");
    const QStringList messages = w.platform.takeMessages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QDir::toNativeSeparators(help)), qPrintable(messages[0]));
    QVERIFY(messages[0].startsWith(QStringLiteral("Не удалось открыть справку")));
}

// --- The standings grid ----------------------------------------------------------

void WindowBehaviour::gridShowsEveryFigureOfAFullLeagueWhole() {
    Window w;
    w.createLeague(QStringLiteral("Лига"), 32);
    // 150 wins, 50 draws, 50 losses, 999 goals for, 888 against: 250 games, 500 points.
    for (int k = 1; k <= 32; ++k)
        w.addTeam(QStringLiteral("Команда %1").arg(k), QStringLiteral("150,50,50,999,888"));
    ShowActive(w);
    const QTableWidget* grid = w.grid();
    // 32 teams and the title row, which is row 0 of the table itself.
    QCOMPARE(grid->rowCount(), 33);
    // `mid(2)` skips the place and the name. The games are 150 + 50 + 50 = 250 and the points 3 ×
    // 150 + 50 = 500.
    QCOMPARE(w.row(32).mid(2), (QStringList{"250", "150", "50", "50", "999", "888", "500"}));
    // Starts at row 0, so the titles must fit their columns as well.
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < 9; ++column)
            QVERIFY2(NeededWidth(grid, row, column) <= kColumnWidths[column] - 1,
                     qPrintable(QStringLiteral("«%1» at %2, %3 needs %4 pixels")
                                    .arg(w.cell(row, column))
                                    .arg(row)
                                    .arg(column)
                                    .arg(NeededWidth(grid, row, column))));
    // Whole figures need no tooltip.
    QCOMPARE(grid->item(1, 8)->toolTip(), QString());
}

void WindowBehaviour::figureTooLongIsCutVisiblyWithItsValueInTheTooltip() {
    Window w;
    w.createLeague(QStringLiteral("Лига"), 2);
    // 255 wins and 255 draws give 3 × 255 + 255 = 1020 points, four digits in a column meant for
    // three.
    w.addTeam(QStringLiteral("Много"), QStringLiteral("255,255,0,0,0"));
    w.addTeam(QStringLiteral("Мало"));
    ShowActive(w);
    // Looked up by name, because the row depends on the place the team gets.
    const int row = w.rowOf(QStringLiteral("Много"));
    QCOMPARE(w.cell(row, 8), QStringLiteral("1020"));
    // Makes sure that the figure really is too wide; otherwise the tooltip check below would say
    // nothing about cut figures.
    QVERIFY(NeededWidth(w.grid(), row, 8) > kColumnWidths[8] - 1);
    QCOMPARE(w.grid()->item(row, 8)->toolTip(), QStringLiteral("1020"));
}

void WindowBehaviour::aboutWindowShowsTheBuildSettingsWhole() {
    Window w;
    // The window is made when first asked for: shown once, closed at once.
    QTimer::singleShot(0, &w.form, [&w]() {
        if (auto* shown = w.form.findChild<TForm2*>()) shown->close();
    });
    w.trigger("N3");
    auto* about = w.form.findChild<TForm2*>();
    QVERIFY(about);
    for (const char* name : {"Label9", "Label15", "Label17"}) {
        const auto* label = about->findChild<QLabel*>(QLatin1String(name));
        QVERIFY(label);
        // A label may show a shortened text with the full one in its tooltip; in that case the
        // tooltip counts as what is shown.
        const QString shown = label->toolTip().isEmpty() ? label->text() : label->toolTip();
        // The text must fit its label, and on the next line the label must end inside the window;
        // either one alone could still leave the text cut.
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(), name);
        QVERIFY2(label->mapTo(about, QPoint(label->width(), 0)).x() <= about->width(), name);
        QVERIFY(!shown.isEmpty());
    }
}

void WindowBehaviour::titlesAndPlacesStayWhenTheGridScrolls() {
    Window w;
    QStringList names;
    for (int k = 1; k <= 32; ++k) names.append(QStringLiteral("Команда %1").arg(k));
    w.buildLeague(names);
    ShowActive(w);
    QTableWidget* grid = w.grid();
    QScrollBar* down = grid->verticalScrollBar();
    QScrollBar* across = grid->horizontalScrollBar();
    // Both bars need room to move, or the comparisons below would pass without any scrolling.
    QVERIFY(down->maximum() > 0);
    QVERIFY(across->maximum() > 0);

    const QImage before = grid->grab().toImage();
    // The title row with the frame above it, and the place column with the
    // frame left of it (the scroll bars' arrows change as they scroll).
    const QRect titles(0, 0, grid->width() - down->width() - 1, 1 + 15);
    const QRect places(0, 0, 1 + 16, grid->height() - across->height() - 1);

    down->setValue(down->maximum());
    QImage scrolled = grid->grab().toImage();
    // Shows that the body did move, so that the equal title strips mean something.
    QVERIFY(scrolled != before);
    QCOMPARE(scrolled.copy(titles), before.copy(titles));

    // Scrolled back up first: the places do move with the rows, so the picture may differ from the
    // first one by the sideways scroll alone.
    down->setValue(0);
    across->setValue(across->maximum());
    scrolled = grid->grab().toImage();
    QVERIFY(scrolled != before);
    QCOMPARE(scrolled.copy(places), before.copy(places));
}

void WindowBehaviour::gridCellsLookAsTheStyleDrawsThem_data() {
    QTest::addColumn<QFont>("font");
    // A default `QFont` marks the row in which the grid keeps the font it already has; the test
    // then skips `setFont`.
    QTest::newRow("the window's") << QFont();
    QTest::newRow("Liberation Sans 9") << QFont(QStringLiteral("Liberation Sans"), 9);
    QTest::newRow("Liberation Serif 10") << QFont(QStringLiteral("Liberation Serif"), 10);
    QTest::newRow("DejaVu Sans bold 7") << QFont(QStringLiteral("DejaVu Sans"), 7, QFont::Bold);
}

// The grid draws a cell whose text fits as the style draws an item view's
// cell, pixel for pixel, only faster: compared here with the style's own
// painter on a full league whose every number fits its column.
void WindowBehaviour::gridCellsLookAsTheStyleDrawsThem() {
    QFETCH(QFont, font);
    League league;
    league.LigaName = QStringLiteral("Высшая лига");
    league.TeamCount = MaxTeams;
    // Names in other scripts take fallback fonts, with other ascents.
    const QStringList names = {QStringLiteral("Спартак"),
                               QStringLiteral("Zenit St. Petersburg"),
                               QStringLiteral("Динамо-2 (Москва)"),
                               QStringLiteral("Ёлки"),
                               QStringLiteral("الأهلي"),
                               QStringLiteral("東京 FC"),
                               QStringLiteral("Ελλάς")};
    // The remainders keep the figures at two digits or fewer: at most 29 wins, 8 draws and 30
    // losses, so at most 67 games and 3 × 29 + 8 = 95 points. Goals stay below 100.
    for (int k = 1; k <= MaxTeams; ++k) {
        TTeam& team = league.Teams[k];
        team.name = names[k % names.size()] + QString::number(k);
        team.place = static_cast<uint8_t>(k);
        team.base_win = static_cast<uint8_t>(k * 7 % 30);
        team.base_dr = static_cast<uint8_t>(k % 9);
        team.base_lost = static_cast<uint8_t>(k * 5 % 31);
        team.base_winball = static_cast<uint16_t>(k * 13 % 100);
        team.base_lostball = static_cast<uint16_t>(k * 11 % 97);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("full.ftb"));
    // The league goes in through a file, as when the program is started with one, so that all
    // teams come in at once and not through the fields.
    SaveTable(league, path);

    Window w;
    w.form.OpenAtStart(path, QString());
    QTableWidget* grid = w.grid();
    if (font != QFont()) grid->setFont(font);
    ShowActive(w);
    QImage ours = grid->grab().toImage();

    // The view does not own its delegate. The grid's own one is kept to be put back, and `style`,
    // which lives on the stack, must not stay set when it goes out of scope.
    QAbstractItemDelegate* const own = grid->itemDelegate();
    QStyledItemDelegate style;
    grid->setItemDelegate(&style);
    QImage theirs = grid->grab().toImage();
    grid->setItemDelegate(own);
    // A text too wide for the usual face is drawn narrower on purpose.
    for (const QRect& cell : NarrowCells(grid)) {
        // The same cells are blacked out in both pictures, which takes them out of the comparison
        // without shifting any coordinates.
        QPainter(&ours).fillRect(cell, Qt::black);
        QPainter(&theirs).fillRect(cell, Qt::black);
    }

    QCOMPARE(ours.size(), theirs.size());
    int differ = 0;
    QPoint first;
    // `differ++ == 0` holds for the first unequal pixel alone, so the message names that one along
    // with the total.
    for (int y = 0; y < ours.height(); ++y)
        for (int x = 0; x < ours.width(); ++x)
            if (ours.pixel(x, y) != theirs.pixel(x, y) && differ++ == 0) first = QPoint(x, y);
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at (%2, %3)")
                                         .arg(differ)
                                         .arg(first.x())
                                         .arg(first.y())));
}

// The grid's figures share one face: with one figure too wide for the usual
// face (140 in «П»), every figure is drawn narrower, the zeros of «В» and
// the places too; names keep the usual face. The 140 gone, every figure
// looks as the style draws it.
void WindowBehaviour::theGridDrawsAllItsFiguresInOneFace() {
    Window w;
    // Team 1 gets 140 losses, the figure too wide for its column; team 2 gets 2 losses, a figure
    // that would fit by itself.
    w.createLeague(QStringLiteral("Лига"), 9);
    for (int k = 1; k <= 9; ++k)
        w.addTeam(QStringLiteral("Команда %1").arg(k), k == 1   ? QStringLiteral("0,0,140,0,0")
                                                       : k == 2 ? QStringLiteral("0,0,2,0,0")
                                                                : QString());
    ShowActive(w);
    QTableWidget* grid = w.grid();
    const int two = w.rowOf(QStringLiteral("Команда 2"));
    QCOMPARE(w.cell(two, 5), QStringLiteral("2"));
    QAbstractItemDelegate* const own = grid->itemDelegate();
    QStyledItemDelegate style;
    // Takes the same grid twice, with its own delegate and with the style's, after pending events
    // have been handled, and puts the grid's own delegate back.
    const auto shots = [&]() {
        QCoreApplication::processEvents();
        const QImage ours = grid->grab().toImage();
        grid->setItemDelegate(&style);
        const QImage theirs = grid->grab().toImage();
        grid->setItemDelegate(own);
        return std::pair{ours, theirs};
    };
    auto [ours, theirs] = shots();
    // Looks at `ours` and `theirs` by reference, so after they are assigned again below it
    // compares the new pictures.
    const auto same = [&](int row, int column) {
        const QRect cell = CellRect(grid, row, column);
        return ours.copy(cell) == theirs.copy(cell);
    };
    // These are the columns with figures; column 1 holds the name and is checked separately. The
    // style draws in the usual face, so a difference here means the narrower one.
    for (int column : {0, 2, 3, 4, 5, 6, 7, 8})
        QVERIFY2(!same(two, column), qPrintable(QStringLiteral("column %1 in the usual face "
                                                               "beside 140")
                                                    .arg(column)));
    QVERIFY2(same(two, 1), "a name not as the style draws it");

    // Changes team 1's losses from 140 to 0 through the edit fields, as a user would, and takes
    // the wide figure out of the grid.
    w.choose("Ed_team", 1);
    w.type("ed_lost", QStringLiteral("0"));
    w.click("BitBtn7");
    std::tie(ours, theirs) = shots();
    for (int row = 1; row <= 9; ++row)
        for (int column = 0; column < 9; ++column)
            QVERIFY2(
                same(row, column),
                qPrintable(
                    QStringLiteral("cell %1, %2 not as the style draws it").arg(row).arg(column)));
}

// At 20 and 32 teams every figure of two digits keeps a blank pixel column
// inside both grid lines of its cell.
void WindowBehaviour::twoDigitFiguresStayClearOfTheGridLines_data() {
    QTest::addColumn<int>("teams");
    QTest::newRow("20 teams") << 20;
    QTest::newRow("32 teams") << 32;
}
void WindowBehaviour::twoDigitFiguresStayClearOfTheGridLines() {
    QFETCH(int, teams);
    League league;
    league.LigaName = QStringLiteral("Лига");
    league.TeamCount = static_cast<uint16_t>(teams);
    for (int k = 1; k <= teams; ++k) {
        TTeam& team = league.Teams[k];
        team.name = QStringLiteral("Команда %1").arg(k);
        team.place = static_cast<uint8_t>(k);
        // Wide digits (0, 4, 8) and narrow ones (1), every figure two of them
        // (the points 3 × 29 + 11 at most).
        team.base_win = static_cast<uint8_t>(10 + k % 20);
        team.base_dr = static_cast<uint8_t>(k % 2 == 0 ? 10 : 11);
        team.base_lost = static_cast<uint8_t>(k % 3 == 0 ? 48 : 10);
        team.base_winball = static_cast<uint16_t>(10 + k * 7 % 90);
        // From 98 for the first team down to 67 for the 32nd, so always two digits.
        team.base_lostball = static_cast<uint16_t>(99 - k);
    }
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("two.ftb"));
    SaveTable(league, path);
    Window w;
    w.form.OpenAtStart(path, QString());
    ShowActive(w);
    QTableWidget* grid = w.grid();
    const QImage shot = grid->grab().toImage();
    // What the scroll bar leaves of the cells, and the places beside them.
    const QRect shown(grid->verticalHeader()->mapTo(grid, QPoint(0, 0)),
                      grid->viewport()->mapTo(
                          grid, QPoint(grid->viewport()->width(), grid->viewport()->height())));
    int checked = 0;
    for (int row = 1; row < grid->rowCount(); ++row) {
        for (int column = 0; column < grid->columnCount(); ++column) {
            if (column == 1 || !IsNumber(grid->item(row, column)->text())) continue;
            const QRect rect = CellRect(grid, row, column);
            if (!shown.contains(rect)) continue;  // scrolled out of sight
            // The cell's inside: its grid lines are its right and bottom edges.
            const QRgb blank = shot.pixel(rect.left(), rect.top());
            // The first column of pixels and the last before the grid line. For a cell 20 wide
            // that starts at 100, these are 100 and 118, with the line at 119.
            for (const int x : {rect.left(), rect.right() - 1})
                for (int y = rect.top(); y < rect.bottom(); ++y)
                    QVERIFY2(shot.pixel(x, y) == blank,
                             qPrintable(QStringLiteral("«%1» at row %2, column %3 touches x %4")
                                            .arg(grid->item(row, column)->text())
                                            .arg(row)
                                            .arg(column)
                                            .arg(x)));
            ++checked;
        }
    }
    // Eight columns of figures in 20 rows. This keeps the test from passing when cells were
    // skipped as out of sight, and at 20 teams it demands that none was.
    QVERIFY(checked >= 8 * 20);
}

void WindowBehaviour::onAScreenThatHoldsItTheWindowIsAsDesigned() {
    Window w;
    // The sizes and the position below hold for a screen of this size, so the test first makes
    // sure that it runs on one.
    QCOMPARE(w.form.screen()->availableGeometry(), QRect(0, 0, 1400, 1000));
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    // The designed widget is itself the central widget here; on a screen too small it sits inside
    // a scroll area.
    QCOMPARE(w.form.centralWidget()->objectName(), QStringLiteral("centralwidget"));
    QCOMPARE(w.form.centralWidget()->size(), QSize(591, 586));
    QCOMPARE(w.form.pos(), QPoint(249, 27));
    // Equal limits mean that the user cannot resize the window.
    QCOMPARE(w.form.minimumSize(), w.form.maximumSize());
    QVERIFY(w.form.findChildren<QScrollArea*>().isEmpty());
}

// At twice the scale a 1400 x 1000 screen is 700 x 500 to the window, which
// needs over 600 below its title: its content scrolls, every control within reach.
void WindowBehaviour::onAScreenTooSmallTheContentScrollsWithinTheScreen() {
    // The second screen is found by its name, not its position in the list, and the test fails if
    // it is missing.
    QScreen* twice = nullptr;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QStringLiteral("HighDpi")) twice = screen;
    QVERIFY(twice);
    const QRect area = twice->availableGeometry();
    QCOMPARE(area.size(), QSize(700, 500));
    Window w;
    // Screen and position are set before the window is shown, so that its first showing already
    // has to fit the small screen.
    w.form.setScreen(twice);
    w.form.move(area.topLeft() + QPoint(249, 27));
    w.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w.form));
    QCOMPARE(w.form.screen(), twice);
    // `frameGeometry` includes the title bar, so the frame must fit too and not just the content.
    QVERIFY2(area.contains(w.form.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(w.form.frameGeometry().x())
                            .arg(w.form.frameGeometry().y())
                            .arg(w.form.frameGeometry().width())
                            .arg(w.form.frameGeometry().height())));
    auto* scroll = qobject_cast<QScrollArea*>(w.form.centralWidget());
    QVERIFY(scroll);
    QCOMPARE(scroll->widget()->objectName(), QStringLiteral("centralwidget"));
    // The content keeps its designed size and is neither shrunk nor laid out anew; the scroll area
    // shows a part of it.
    QCOMPARE(scroll->widget()->size(), QSize(591, 586));
    // The whole width is seen; the height scrolls.
    QVERIFY(scroll->viewport()->width() >= 591);
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    for (const char* name : {"BitBtn10", "BitBtn1", "BitBtn3"}) {
        QWidget* button = w.get<QPushButton>(name);
        // Scrolls to the button and then checks that the whole of it lies inside the visible part.
        scroll->ensureWidgetVisible(button);
        const QRect shown(button->mapTo(scroll->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(scroll->viewport()->rect().contains(shown), name);
    }
    // The command still works from below the fold.
    w.click("BitBtn10");
    QCOMPARE(w.platform.errors, QStringList());
}

void WindowBehaviour::headersRepaintOnlyWhenTheirOwnCellsChange() {
    Window w;
    w.buildLeague({QStringLiteral("Спартак"), QStringLiteral("Зенит"), QStringLiteral("Динамо")});
    ShowActive(w);
    QTableWidget* grid = w.grid();
    // Watches the viewports, because a header paints its sections there and not on the header
    // widget itself.
    auto* titles = new PaintCount(grid->horizontalHeader()->viewport());
    auto* places = new PaintCount(grid->verticalHeader()->viewport());
    QCoreApplication::processEvents();
    // Asks just whether each header was painted, not how often, since the number of paints may
    // vary. The counters go back to zero for the next step.
    const auto painted = [&](int titlePaints, int placePaints) {
        QCoreApplication::processEvents();
        QCOMPARE(titles->paints > 0, titlePaints > 0);
        QCOMPARE(places->paints > 0, placePaints > 0);
        titles->paints = places->paints = 0;
    };
    // The paints of the first showing were handled above and must not count.
    titles->paints = places->paints = 0;

    // A figure of a team: only its cell is repainted, not the fixed headers.
    grid->item(2, 4)->setText(QStringLiteral("9"));
    painted(0, 0);
    // A failed comparison inside the lambda leaves the lambda alone, so the test has to stop
    // itself here.
    if (QTest::currentTestFailed()) return;
    // Column 0 is drawn by the vertical header, so changing a place must repaint that header and
    // leave the titles alone.
    grid->item(2, 0)->setText(QStringLiteral("7"));
    painted(0, 1);
    if (QTest::currentTestFailed()) return;
    grid->item(0, 3)->setText(QStringLiteral("Х"));
    painted(1, 0);
}

// --- The keyboard ----------------------------------------------------------------

void WindowBehaviour::arrowKeysInTheCalendarTakeTheFixtureOver() {
    QTemporaryDir dir;
    Window w;
    LeagueWithCalendar(w, dir.filePath(QStringLiteral("league.ftb")));
    ShowActive(w);
    CaptionList* list = w.calendarList();
    // The list sits on a page of the tab widget; a widget on a hidden page cannot take the focus.
    w.get<QTabWidget>("PageControl1")->setCurrentWidget(list->parentWidget());

    // The program's own selection changes take nothing over.
    w.type("tur_match", QStringLiteral("7"));
    list->setCurrentRow(2);
    list->setCurrentRow(0);
    QCOMPARE(w.edit("tur_match")->text(), QStringLiteral("7"));
    QCOMPARE(w.combo("box_dom")->currentIndex(), 0);

    list->setFocus();
    // Gives the two teams' positions in their lists and the round: the first fixture reads "1-2
    // 3", the second "2-3 4".
    const auto taken = [&w]() {
        return QStringLiteral("%1-%2 %3")
            .arg(w.combo("box_dom")->currentIndex())
            .arg(w.combo("box_gos")->currentIndex())
            .arg(w.edit("tur_match")->text());
    };
    // Row 0 is the prompt, so the first step down lands on the first fixture.
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentRow(), 1);
    QCOMPARE(taken(), QStringLiteral("1-2 3"));
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(taken(), QStringLiteral("2-3 4"));
    QTest::keyClick(list, Qt::Key_Up);
    QCOMPARE(taken(), QStringLiteral("1-2 3"));
    // Back on the prompt entry nothing is taken over.
    QTest::keyClick(list, Qt::Key_Home);
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(taken(), QStringLiteral("1-2 3"));
    QCOMPARE(w.platform.errors, QStringList());
}

void WindowBehaviour::returnAndEnterPressTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    // The buttons are read from a real window, so a button added to it later is tested without
    // touching this list. Only the names go into the rows, since this window is gone when the
    // tests run.
    Window w;
    for (const QPushButton* button : w.form.findChildren<QPushButton*>()) {
        const QByteArray name = button->objectName().toLatin1();
        // clang-format off
        QTest::addRow("%s, Return", name.constData()) << button->objectName() << int(Qt::Key_Return) << int(Qt::NoModifier);
        // A real keypad sends Enter with the keypad modifier, which tells it apart from the main
        // Return key.
        QTest::addRow("%s, keypad Enter", name.constData()) << button->objectName() << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::addRow("%s, Space", name.constData()) << button->objectName() << int(Qt::Key_Space) << int(Qt::NoModifier);
        // clang-format on
    }
}

void WindowBehaviour::returnAndEnterPressTheFocusedButton() {
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    Window w;
    ShowActive(w);
    auto* pushed = w.get<QPushButton>(button.toLatin1().constData());
    // Some buttons are disabled or lie on a hidden page, and the focus would not go to them.
    Reveal(w, pushed);
    pushed->setFocus();
    QVERIFY(pushed->hasFocus());
    // Exactly one click is expected: none means the key was ignored, two that it was handled both
    // by the button and by the window.
    QSignalSpy clicked(pushed, &QPushButton::clicked);
    QTest::keyClick(pushed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(clicked.count(), 1);
}

void WindowBehaviour::escInAControlPressesTheCancelButton_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"MaxT", "Time", "RadioButton2", "BitBtn10", "Inf_Liga", "ListBox1",
                             "box_dom", "date_match", "BitBtn3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void WindowBehaviour::escInAControlPressesTheCancelButton() {
    QFETCH(QString, control);
    Window w;
    ShowActive(w);
    QWidget* focused = w.get(control.toLatin1().constData());
    Reveal(w, focused);
    focused->setFocus();
    QVERIFY(focused->hasFocus());
    // Sent to the window and not to the control, so the key takes the same path through the
    // focused widget as a real one.
    QTest::keyClick(w.form.windowHandle(), Qt::Key_Escape);
    // The cancel button shows its effect in this field, which starts at 99 and goes down to 98
    // with one press.
    QCOMPARE(w.edit("MaxT")->text(), QStringLiteral("98"));
}

void WindowBehaviour::escClosingAPopupLeavesTheCancelButtonAlone_data() {
    QTest::addColumn<QString>("popup");
    QTest::newRow("menu") << QStringLiteral("menu");
    QTest::newRow("drop-down list") << QStringLiteral("list");
    QTest::newRow("date picker's calendar") << QStringLiteral("calendar");
}

void WindowBehaviour::escClosingAPopupLeavesTheCancelButtonAlone() {
    QFETCH(QString, popup);
    Window w;
    ShowActive(w);
    QLineEdit* maxT = w.edit("MaxT");
    // The starting value is checked first, so that an unchanged 99 later proves that the cancel
    // button was not pressed.
    QCOMPARE(maxT->text(), QStringLiteral("99"));

    if (popup == QStringLiteral("menu")) {
        // Making the first entry active opens its menu without the mouse.
        QMenuBar* bar = w.form.menuBar();
        bar->setActiveAction(bar->actions().constFirst());
    } else if (popup == QStringLiteral("list")) {
        Reveal(w, w.combo("Ed_team"));
        w.combo("Ed_team")->showPopup();
    } else {
        QDateTimeEdit* time = w.get<QDateTimeEdit>("Time");
        // Six pixels from the right edge is the drop-down arrow; a click further left would land
        // in the text.
        QTest::mouseClick(time, Qt::LeftButton, {}, QPoint(time->width() - 6, time->height() / 2));
    }
    QTRY_VERIFY(QApplication::activePopupWidget());
    // Through the popup's window, as the desktop delivers the key.
    QTest::keyClick(QApplication::activePopupWidget()->windowHandle(), Qt::Key_Escape);
    // Waits for the popup to be gone, so that the check below sees the state after the key was
    // fully handled.
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(maxT->text(), QStringLiteral("99"));
    // A menu bar left highlighted is left with a second Esc.
    if (popup == QStringLiteral("menu")) {
        QTest::keyClick(w.form.windowHandle(), Qt::Key_Escape);
        QCOMPARE(maxT->text(), QStringLiteral("99"));
    }

    // With nothing open, Esc in a field is the cancel button.
    w.form.activateWindow();
    QTRY_VERIFY(w.form.isActiveWindow());
    maxT->setFocus();
    // Proves that the key does press the cancel button when nothing is open; without this step the
    // checks above would also pass if Esc did nothing.
    QTest::keyClick(w.form.windowHandle(), Qt::Key_Escape);
    QCOMPARE(maxT->text(), QStringLiteral("98"));
}

void WindowBehaviour::escClosingAContextMenuLeavesTheCancelButtonAlone_data() {
    QTest::addColumn<QString>("control");
    for (const char* name : {"ListBox1", "MaxT", "Inf_Liga", "date_match"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

// A context menu (the calendar list's own, an edit's or a date field's
// standard one) runs its own event loop: the Esc that closes it reaches
// nothing else.
void WindowBehaviour::escClosingAContextMenuLeavesTheCancelButtonAlone() {
    QFETCH(QString, control);
    QTemporaryDir dir;
    Window w;
    LeagueWithCalendar(w, dir.filePath(QStringLiteral("league.ftb")));
    ShowActive(w);
    QLineEdit* maxT = w.edit("MaxT");
    QCOMPARE(maxT->text(), QStringLiteral("99"));
    QWidget* widget = w.get(control.toLatin1().constData());
    Reveal(w, widget);
    widget->setFocus();
    QTRY_VERIFY(widget->hasFocus());

    bool closed = false;
    // The menu's event loop keeps `sendEvent` from returning, so the Esc has to come from a timer
    // that runs inside that loop. It tries every 20 milliseconds until the menu is up.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&closed, &closer]() {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            // Stopped before the key is sent, so that no second Esc follows and reaches the
            // window.
            closer.stop();
            QTest::keyClick(popup->windowHandle(), Qt::Key_Escape);
            closed = true;
        }
    });
    closer.start();
    // In a scroll area, such as the calendar list, mouse and menu events arrive at the viewport;
    // other controls get them directly.
    auto* area = qobject_cast<QAbstractScrollArea*>(widget);
    QWidget* target = area ? area->viewport() : widget;
    const QPoint at(8, 8);
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, target->mapToGlobal(at));
    QApplication::sendEvent(target, &event);
    // `closed` shows that a menu really opened and got the key, without which an unchanged field
    // would prove nothing.
    QTRY_VERIFY(closed);
    QTRY_VERIFY(!QApplication::activePopupWidget());
    QCOMPARE(maxT->text(), QStringLiteral("99"));
}

// --- Names, list rows and hints ------------------------------------------------

void WindowBehaviour::resultNamesFollowARenameWhileThePromptIsChosen() {
    Window w;
    w.buildLeague({QStringLiteral("Альфа"), QStringLiteral("Бета")});
    w.addResult(1, 2, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1"));
    // Choosing the match fills in its team names; going back to the prompt leaves them there, and
    // that is the state in which the rename happens.
    w.choose("box_match", 1);
    QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Альфа"));
    w.choose("box_match", 0);

    w.choose("Ed_team", 1);
    w.type("ed_name", QStringLiteral("Омега"));
    w.click("BitBtn7");
    // The rename must update the names shown without choosing the match again for the user.
    QCOMPARE(w.combo("box_match")->currentIndex(), 0);
    QCOMPARE(w.edit("Edit1")->text(), QStringLiteral("Омега"));
    QCOMPARE(w.edit("Edit2")->text(), QStringLiteral("Бета"));
}

void WindowBehaviour::calendarRowsAreFifteenPixelsHigh() {
    QTemporaryDir dir;
    Window w;
    LeagueWithCalendar(w, dir.filePath(QStringLiteral("league.ftb")));
    ShowActive(w);
    CaptionList* list = w.calendarList();
    // Includes row 0, the prompt, which must be as high as the fixtures.
    for (int row = 0; row < list->count(); ++row)
        QCOMPARE(list->visualRect(list->rowIndex(row)).height(), 15);
}

void WindowBehaviour::refusedCharacterIsExplainedUnderTheField_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("paste");
    // Seven fields, each with one typed and two pasted texts, make 21 rows. The tab lies between
    // two ordinary letters, so the test also shows that a paste is refused as a whole.
    for (const char* field :
         {"Inf_Liga", "inf_name", "Inf_city", "inf_country", "ed_name", "ed_city", "ed_country"}) {
        // clang-format off
        QTest::addRow("%s, typed ☺", field)      << QString::fromLatin1(field) << QStringLiteral("☺")    << false;
        QTest::addRow("%s, pasted 漢字", field)  << QString::fromLatin1(field) << QStringLiteral("漢字") << true;
        QTest::addRow("%s, pasted a tab", field) << QString::fromLatin1(field) << QStringLiteral("a\tb") << true;
        // clang-format on
    }
}

void WindowBehaviour::refusedCharacterIsExplainedUnderTheField() {
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(bool, paste);
    Window w;
    ShowActive(w);
    QLineEdit* edit = w.edit(field.toLatin1().constData());
    Reveal(w, edit);
    edit->setText(QStringLiteral("Лига"));
    edit->setFocus();
    // Removes a tooltip left from before, so that the one awaited below must come from this
    // refusal.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());
    if (paste) {
        QApplication::clipboard()->setText(text);
        QTest::keySequence(edit, QKeySequence::Paste);
    } else {
        // The character belongs to no key Qt knows, so the event carries the text itself with an
        // unknown key code.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }
    // Nothing of the text may get in: "a", a tab and "b" must not leave the two letters behind.
    QCOMPARE(edit->text(), QStringLiteral("Лига"));
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), CodePageValidator::RefusalHint());
    // Under the field, not over it.
    const QWidget* tip = nullptr;
    // Qt offers no way to get at the tooltip's widget, so it is found among the top-level windows
    // by the name of Qt's internal class.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible()) tip = top;
    QVERIFY(tip);
    // Both sides are in screen coordinates: the hint's top edge must be at or below the field's
    // bottom edge, so the text typed stays readable.
    QVERIFY(tip->geometry().top() >= edit->mapToGlobal(QPoint(0, edit->height())).y());
}

TABLOVED_GUI_TEST_MAIN(WindowBehaviour)
#include "tst_window.moc"
