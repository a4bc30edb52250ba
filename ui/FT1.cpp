// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FT1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolTip>
#include <algorithm>
#include <array>

#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "ui/CaptionModel.h"
#include "ui/CodePageValidator.h"
#include "ui/FTAbout.h"
#include "ui/Platform.h"
#include "ui/ScreenFit.h"
#include "ui/StandingsGrid.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

const QColor kActiveGroup(192, 220, 192);  // window green
const QColor kInactiveGroup(0, 128, 0);    // dark green
constexpr std::array kColumnWidths{16, 116, 19, 19, 18, 17, 27, 27, 20};
constexpr int kGridRowHeight = 15;
constexpr int kListRowHeight = 15;

// The prompt entries the lists and selectors begin with.
const QString kTeamPrompt = QStringLiteral("Название команды");
const QString kResultPrompt = QStringLiteral("Выбирете матч");
const QString kCalendarPrompt = QStringLiteral("Список игр в календаре");

// Items of one fixed height.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(int height, QObject* parent)
        : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

private:
    int height_;
};

}  // namespace

TForm1::TForm1(Platform& platform, QWidget* parent)
    : QMainWindow(parent), ui(std::make_unique<Ui::Form1>()), platform_(platform) {
    ui->setupUi(this);

    // A fixed window: 591 x 586 below the menu bar, closable but not resizable.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    centralWidget()->setFixedSize(591, 586);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    move(249, 27);
    // On a screen too small for it the content scrolls instead.
    FitToScreenWhenShown(this);

    gridCells_ = new GridCellDelegate(ui->tab);
    ui->tab->setItemDelegate(gridCells_);
    FreezeTitlesAndPlaces(ui->tab, kGridRowHeight, kColumnWidths[0]);
    for (int column = 0; column < GridColumns; ++column)
        ui->tab->setColumnWidth(column, kColumnWidths[static_cast<size_t>(column)]);
    // Narrow columns show their numbers whole rather than as an ellipsis.
    ui->tab->setTextElideMode(Qt::ElideNone);
    ui->ListBox1->setItemDelegate(new FixedHeightDelegate(kListRowHeight, ui->ListBox1));
    // The team selectors hold plain texts, compared with those shown and
    // replaced in one go; the results and the calendar make each caption
    // only when it is shown (the open target of bench/run.sh).
    for (QComboBox* box : TeamSelectors()) box->setModel(new QStringListModel(box));
    resultCaptions_ = new CaptionModel(
        kResultPrompt,
        [](const CaptionNames& names, const TMatch& match) { return ResultCaption(names, match); },
        ui->box_match);
    ui->box_match->setModel(resultCaptions_);
    calendarCaptions_ = new CaptionModel(
        kCalendarPrompt,
        [](const CaptionNames& names, const TMatch& match) { return FixtureCaption(names, match); },
        ui->ListBox1);
    ui->ListBox1->setModel(calendarCaptions_);

    ui->PageControl1->setTabVisible(ui->PageControl1->indexOf(ui->TabSheet4), false);
    ui->PageControl1->setCurrentIndex(0);

    for (QDateTimeEdit* picker : {ui->date_match, ui->date_kal, ui->Ed_date, ui->Time}) {
        picker->setDisplayFormat(ShortDateFormat());
        picker->setCalendarPopup(true);
    }
    for (QLineEdit* edit : {ui->Inf_Liga, ui->inf_name, ui->Inf_city, ui->inf_country, ui->ed_name,
                            ui->ed_city, ui->ed_country}) {
        edit->setValidator(new CodePageValidator(edit));
        // A refused character is not dropped silently: a hint under the field says why.
        connect(edit, &QLineEdit::inputRejected, this, [edit]() {
            QToolTip::showText(edit->mapToGlobal(QPoint(0, edit->height())),
                               CodePageValidator::RefusalHint(), edit);
        });
    }

    recovery_ = std::make_unique<RecoveryKeeper>(RecoveryRoot());
    ConnectHandlers();
    SetupHistory();
    SetupFocusCycle();
    SetupShortcuts();
    FormCreate();
}

TForm1::~TForm1() {
    // The program ends cleanly: nothing is left to recover.
    recovery_->remove();
}

bool TForm1::Run(const std::function<void()>& handler) {
    // Whatever the handler did to the file names, the window holds the
    // league's files afterwards and no other.
    const auto holdFiles = qScopeGuard([this]() { HoldOpenFiles(); });
    try {
        handler();
        return true;
    } catch (const LeagueError& error) {
        platform_.error(this, error.message());
    } catch (const std::exception& error) {
        platform_.error(this, QString::fromLocal8Bit(error.what()));
    }
    return false;
}

void TForm1::Warn(const QString& text) {
    platform_.message(this, text, Platform::Buttons::Yes);
}

bool TForm1::Ask(const QString& text) {
    return platform_.message(this, text, Platform::Buttons::YesNo);
}

void TForm1::Inform(const QString& text) {
    platform_.inform(this, text);
}

bool TForm1::AskToDropTable() {
    if (HasUnsavedWork()) return OfferToSave(true);
    return !LeagueExists(league_) ||
           Ask(QStringLiteral("Предыдущая таблица будет уничтожена\rПродолжить?"));
}

bool TForm1::AskToDropCalendar() {
    if (CalendarUnsaved()) return OfferToSave(false);
    return Ask(QStringLiteral("Предыдущая календарь будет уничтожена\rПродолжить?"));
}

bool TForm1::OfferToSave(bool table) {
    const bool namesTable = table && TableUnsaved();
    const QString file = namesTable ? league_.TableFile : league_.CalendarFile;
    const QString name = !file.isEmpty() ? QFileInfo(file).fileName()
                         : namesTable    ? league_.LigaName
                                      : league_.LigaName + QStringLiteral(" — календарь");
    // Отмена is the default: Enter must not throw work away.
    switch (platform_.question(this, QStringLiteral("Сохранить изменения в «%1»?").arg(name),
                               Platform::Answer::Cancel)) {
        case Platform::Answer::Cancel:
            return false;
        case Platform::Answer::No:
            return true;
        case Platform::Answer::Yes:
            break;
    }
    // A save that fails throws and ends the command; one cancelled or
    // declined leaves work unsaved and stops it too.
    const SaveOutcome tableSave = table && TableUnsaved() ? N10Click() : SaveOutcome::Saved;
    const SaveOutcome calendarSave = CalendarUnsaved() ? N11Click() : SaveOutcome::Saved;
    return tableSave != SaveOutcome::Declined && calendarSave != SaveOutcome::Declined &&
           !(table ? HasUnsavedWork() : CalendarUnsaved());
}

void TForm1::ConnectHandlers() {
    Bind(ui->BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
    Bind(ui->BitBtn2, &QPushButton::clicked, &TForm1::BitBtn2Click);
    Bind(ui->BitBtn3, &QPushButton::clicked, &TForm1::BitBtn3Click);
    Bind(ui->BitBtn4, &QPushButton::clicked, &TForm1::BitBtn4Click);
    Bind(ui->BitBtn5, &QPushButton::clicked, &TForm1::BitBtn5Click);
    Bind(ui->ListBox1, &CaptionList::clicked, &TForm1::ListBox1Click);
    // Only the user's own choice runs the selectors' handlers.
    Bind(ui->Ed_team, &QComboBox::activated, &TForm1::Ed_teamChange);
    Bind(ui->BitBtn7, &QPushButton::clicked, &TForm1::BitBtn7Click);
    Bind(ui->box_match, &QComboBox::activated, &TForm1::box_matchChange);
    Bind(ui->Ed_tech, &QComboBox::activated, &TForm1::Ed_techChange);
    Bind(ui->BitBtn9, &QPushButton::clicked, &TForm1::BitBtn9Click);

    Bind(ui->RadioButton1, &QRadioButton::clicked, &TForm1::RadioButton1Click);
    Bind(ui->RadioButton2, &QRadioButton::clicked, &TForm1::RadioButton2Click);
    Bind(ui->BitBtn10, &QPushButton::clicked, &TForm1::BitBtn10Click);
    Bind(ui->BitBtn6, &QPushButton::clicked, &TForm1::BitBtn6Click);
    Bind(ui->BitBtn11, &QPushButton::clicked, &TForm1::BitBtn11Click);
    Bind(ui->Time, &QDateTimeEdit::dateTimeChanged, &TForm1::TimeChange);

    Bind(ui->N4, &QAction::triggered, &TForm1::N4Click);
    Bind(ui->N5, &QAction::triggered, &TForm1::N5Click);
    Bind(ui->N10, &QAction::triggered, &TForm1::N10Click);
    Bind(ui->N11, &QAction::triggered, &TForm1::N11Click);
    Bind(ui->N7, &QAction::triggered, &TForm1::N7Click);
    Bind(ui->N8, &QAction::triggered, &TForm1::N8Click);
    Bind(ui->N12, &QAction::triggered, &TForm1::N12Click);
    Bind(ui->N15, &QAction::triggered, &TForm1::N15Click);
    Bind(ui->N3, &QAction::triggered, &TForm1::N3Click);
    Bind(ui->N16, &QAction::triggered, &TForm1::N16Click);
    ConnectReportHandlers();
    ConnectServiceHandlers();
    ConnectRecentFiles();
    ConnectSeasonHandlers();
    ConnectSiteHandlers();
}

void TForm1::SetupShortcuts() {
    for (QAction* action :
         {ui->N10, ui->N11, ui->N14, ui->N18, ui->N15, ui->actUndo, ui->actRedo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        menuShortcuts_.append(action->shortcuts());
    }
    // Edits claim some keys (Ctrl+K deletes to the end of the line, Ctrl+Z
    // undoes typing); the menu's shortcuts win over them.
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    // Esc reaches the window only when no control took it: an Esc that closes
    // a menu, a drop-down list or a calendar stays with that pop-up window.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        if (ui->BitBtn11->isEnabled()) ui->BitBtn11->click();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

// --- Start-up -------------------------------------------------------------------

void TForm1::FormCreate() {
    league_.CalendarFile.clear();
    league_.TableFile.clear();
    league_.FilterMode = FilterBy::Round;
    league_.MaxTur = 99;
    league_.TeamCount = 2;
    SetupGrid();
    ShowLeagueGroups(LeagueStage::NoLeague, CalendarGroup::Off);
    EmptyResultList();
    EmptyCalendarList();
    EmptyTeamLists();
    SelectListPrompts();
    // The entry pickers hold today's date alone: they show no time, so a time
    // of day in them would be one nobody chose, and the pages would show it
    // as a kick-off time. The filter's picker keeps the time of day.
    const QDateTime now = QDateTime::currentDateTime();
    for (QDateTimeEdit* picker : {ui->date_match, ui->date_kal, ui->Ed_date}) {
        const QSignalBlocker blocker(picker);
        picker->setDateTime(QDateTime(now.date(), QTime(0, 0)));
    }
    {
        const QSignalBlocker blocker(ui->Time);
        ui->Time->setDateTime(now);
    }
    ResetHistory();
}

// --- Shared routines ------------------------------------------------------------

void TForm1::SetGroupActive(QGroupBox* group, bool active) {
    // The group's palette holds both its colours, the light one while it is
    // enabled and the dark one while it is not: turning it on or off changes
    // only whether it is enabled. A new palette would go to the group and all
    // its fields each time (the open and undo targets of bench/run.sh).
    const QPalette& now = group->palette();
    if (now.color(QPalette::Active, QPalette::Window) != kActiveGroup ||
        now.color(QPalette::Inactive, QPalette::Window) != kActiveGroup ||
        now.color(QPalette::Disabled, QPalette::Window) != kInactiveGroup ||
        !group->autoFillBackground()) {
        QPalette palette = now;
        palette.setColor(QPalette::Active, QPalette::Window, kActiveGroup);
        palette.setColor(QPalette::Inactive, QPalette::Window, kActiveGroup);
        palette.setColor(QPalette::Disabled, QPalette::Window, kInactiveGroup);
        group->setPalette(palette);
        group->setAutoFillBackground(true);
    }
    group->setEnabled(active);
}

void TForm1::ShowLeagueGroups(LeagueStage stage, CalendarGroup calendar) {
    const bool calendarOff = calendar == CalendarGroup::Off;
    SetGroupActive(ui->GroupBox1, stage == LeagueStage::EnteringTeams);
    // At start-up the calendar group goes off right after the team entry;
    // otherwise after the results and corrections.
    if (stage == LeagueStage::NoLeague && calendarOff) SetCalendarOn(false);
    for (QGroupBox* group : {ui->GroupBox3, ui->GroupBox4, ui->GroupBox6, ui->GroupBox7})
        SetGroupActive(group, stage == LeagueStage::Complete);
    if (stage != LeagueStage::NoLeague && calendarOff) SetCalendarOn(false);
}

void TForm1::SetCalendarOn(bool on) {
    calendarOn_ = on;
    SetGroupActive(ui->GroupBox5, on);
}

bool TForm1::CalendarListed() const {
    // The calendar list holds its prompt row and the fixtures.
    return calendarCaptions_->rowCount() > 1;
}

League TForm1::ListedLeague() const {
    League shown = league_;
    if (!CalendarListed()) ClearCalendar(shown);
    return shown;
}

std::array<QComboBox*, 5> TForm1::TeamSelectors() const {
    return {ui->box_dom, ui->box_gos, ui->kal_dom, ui->kal_gos, ui->Ed_team};
}

void TForm1::ClearGridAndLists() {
    for (int row = 1; row <= league_.TeamCount && row < ui->tab->rowCount(); ++row)
        for (int column = 0; column < GridColumns; ++column)
            if (QTableWidgetItem* item = ui->tab->item(row, column)) item->setText(QString());
    EmptyListsAndFields();
}

void TForm1::EmptyListsAndFields() {
    EmptyResultList();
    EmptyCalendarList();
    EmptyTeamLists();
    EmptyFieldsAndChoices();
}

void TForm1::EmptyFieldsAndChoices() {
    ui->Edit1->clear();
    ui->Edit2->clear();
    ui->Ed_tech->setCurrentIndex(0);
    shownMatch_ = 0;
    ui->box_match->setCurrentIndex(-1);
    for (QComboBox* box : TeamSelectors()) box->setCurrentIndex(-1);
    ui->ListBox1->setCurrentRow(-1);
}

namespace {

// A selector's texts (a string list model, TForm1's constructor) replaced at
// once when they change; its choice is made again by the caller.
void ShowItems(QComboBox* box, const QStringList& texts) {
    auto* model = qobject_cast<QStringListModel*>(box->model());
    if (model->stringList() != texts) model->setStringList(texts);
}

}  // namespace

void TForm1::EmptyTeamLists() {
    for (QComboBox* box : TeamSelectors()) {
        box->clear();
        box->addItem(kTeamPrompt);
    }
}

void TForm1::ShowTeamLists(const QStringList& names) {
    for (QComboBox* box : TeamSelectors()) ShowItems(box, QStringList{kTeamPrompt} + names);
}

void TForm1::EmptyResultList() {
    ui->box_match->clear();
    ui->box_match->addItem(kResultPrompt);
}

void TForm1::ShowResultList() {
    resultCaptions_->show(league_, league_.Results);
}

void TForm1::EmptyCalendarList() {
    calendarCaptions_->showPrompt();
}

void TForm1::ShowCalendarList() {
    calendarCaptions_->show(league_, league_.Calendar);
    ui->ListBox1->setCurrentRow(0);
}

void TForm1::SelectListPrompts() {
    ui->box_match->setCurrentIndex(0);
    ui->ListBox1->setCurrentRow(0);
    for (QComboBox* box : TeamSelectors()) box->setCurrentIndex(0);
}

void TForm1::ShowTeamRow(int row, const TTeam& team) {
    if (row < 0 || row >= ui->tab->rowCount()) return;
    const GridRow cells = TeamRowCells(team);
    for (int column = 0; column < GridColumns; ++column) {
        const QString& text = cells[static_cast<size_t>(column)];
        QTableWidgetItem* item = ui->tab->item(row, column);
        if (item && item->text() == text) continue;
        // A value cut in its narrow column is given whole in the tooltip.
        const int width = kColumnWidths[static_cast<size_t>(column)] - 1;
        const QString tip = gridCells_->ShowsWhole(ui->tab->font(), text, width) ? QString() : text;
        if (!item) {
            // Filled before it joins the grid: one change for the view, not three.
            item = new QTableWidgetItem(text);
            if (!tip.isEmpty()) item->setToolTip(tip);
            ui->tab->setItem(row, column, item);
            continue;
        }
        item->setText(text);
        if (item->toolTip() != tip) item->setToolTip(tip);
    }
}

void TForm1::ShowNewTeam(int row, const TTeam& team) {
    ShowTeamRow(row, team);
    ui->Tab_liga->setText(league_.LigaName);
    for (QComboBox* box : TeamSelectors()) box->addItem(team.name);
}

void TForm1::SetupGrid() {
    ui->tab->setRowCount(league_.TeamCount + 1);
    ui->tab->setRowHidden(0, true);
    const GridRow header = HeaderTexts();
    const QBrush fixed = palette().button();
    for (int column = 0; column < GridColumns; ++column) {
        const QString& title = header[static_cast<size_t>(column)];
        // A title already shown is kept: a new one repaints the whole header.
        if (const QTableWidgetItem* shown = ui->tab->item(0, column);
            shown && shown->text() == title && shown->background() == fixed)
            continue;
        auto* item = new QTableWidgetItem(title);
        item->setBackground(fixed);
        ui->tab->setItem(0, column, item);
    }
    // The fixed first column keeps the button face in every row.
    for (int row = 1; row <= league_.TeamCount; ++row) {
        QTableWidgetItem* item = ui->tab->item(row, 0);
        if (!item) {
            item = new QTableWidgetItem;
            ui->tab->setItem(row, 0, item);
        }
        item->setBackground(fixed);
    }
}

void TForm1::ShowRecalculatedTable() {
    tabloved::RecalcTable(league_, [this](int row, const TTeam& team) { ShowTeamRow(row, team); });
}

void TForm1::AddResultCaption(const TMatch& match) {
    ui->box_match->addItem(ResultCaption(league_, match));
}

void TForm1::RenameTeamInLists(int k) {
    // The corrections selector is renamed by the correcting command itself.
    for (QComboBox* box : TeamSelectors())
        if (box != ui->Ed_team && k < box->count()) box->setItemText(k, league_.Teams[k].name);
}

std::vector<GridRow> TForm1::gridRows() const {
    std::vector<GridRow> rows;
    for (int row = 0; row < ui->tab->rowCount(); ++row) {
        GridRow cells;
        for (int column = 0; column < GridColumns; ++column)
            if (const QTableWidgetItem* item = ui->tab->item(row, column))
                cells[static_cast<size_t>(column)] = item->text();
        rows.push_back(cells);
    }
    return rows;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window is not entering the control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        if (const auto handler = focusHandlers_.value(watched); entered && handler)
            (this->*handler)();
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // Return and keypad Enter press the focused button, as Space does.
        if (auto* button = qobject_cast<QPushButton*>(watched); button && enter && plain) {
            if (button->isEnabled()) button->click();
            return true;
        }
        // The user's own move through the calendar list takes the fixture over,
        // as a click does; the program's own selection changes do not.
        if (watched == ui->ListBox1) {
            // Delete removes the selected fixture, as the list's menu does.
            if (key->key() == Qt::Key_Delete && plain) {
                Run([this]() { actDeleteFixtureClick(); });
                return true;
            }
            const int before = ui->ListBox1->currentRow();
            static_cast<QObject*>(ui->ListBox1)->event(event);
            if (ui->ListBox1->currentRow() != before) Run([this]() { ListBox1Click(); });
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        if (menuShortcuts_.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Help, exit, About ----------------------------------------------------------

void TForm1::N15Click() {
    const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/help.chm");
    if (!platform_.shellOpen(help))
        Warn(QStringLiteral("Не удалось открыть справку %1: нет программы для просмотра файлов "
                            "справки (CHM). Установите, например, xchm.")
                 .arg(QDir::toNativeSeparators(help)));
}

void TForm1::N12Click() {
    close();
}

TForm2& TForm1::About() {
    // Made when first asked for: its fonts and labels would cost the start-up
    // an eighth of its work (its speed target).
    if (!form2_) form2_ = new TForm2(platform_, this);
    return *form2_;
}

void TForm1::N3Click() {
    About().ShowProgramPanel();
    About().exec();
}

void TForm1::N16Click() {
    About().ShowFeedbackPanel();
    About().exec();
}

bool TForm1::event(QEvent* event) {
    if (event->type() == QEvent::WindowBlocked) recovery_->flush();
    return QMainWindow::event(event);
}

void TForm1::closeEvent(QCloseEvent* event) {
    if (FormClose()) {
        recovery_->remove();
        event->accept();
    } else {
        event->ignore();
    }
}
