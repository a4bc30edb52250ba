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
#include <QMenu>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalBlocker>
#include <QToolTip>

#include "files/Recovery.h"
#include "files/RecoveryKeeper.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "ui/CodePageValidator.h"
#include "ui/FTAbout.h"
#include "ui/LeagueView.h"
#include "ui/Platform.h"
#include "ui/ScreenFit.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

const QColor kActiveGroup(192, 220, 192);  // window green
const QColor kInactiveGroup(0, 128, 0);    // dark green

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

    view_ = std::make_unique<LeagueView>(LeagueView::Widgets{
        ui->tab, ui->Tab_liga, ui->box_dom, ui->box_gos, ui->kal_dom, ui->kal_gos, ui->Ed_team,
        ui->box_match, ui->ListBox1, ui->Edit1, ui->Edit2, ui->Ed_tech});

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
    SetupFocusCycle();
    SetupShortcuts();
    FormCreate();
}

TForm1::~TForm1() {
    // The program ends cleanly: nothing is left to recover.
    recovery_->remove();
}

// Returns true only when the handler ran to its end. Exceptions must be stopped here because Qt's
// event loop does not support handlers that throw through it. The guard stands outside the try
// block, so it runs on return, after an error message has been shown.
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
    // A table per menu, in the menu's order (a blank line for a separator),
    // then the controls of the input groups and of the filter by the signal
    // that runs them; each row names its command or control.
    // clang-format off
    // «Файл»
    Bind(&QAction::triggered, {
        {ui->N4, &TForm1::N4Click},  // «Открыть таблицу»
        {ui->N5, &TForm1::N5Click},  // «Открыть календарь»

        {ui->N10, &TForm1::N10Click},  // «Сохранит таблицу»
        {ui->N11, &TForm1::N11Click},  // «Сохранить календарь»
        {ui->N7, &TForm1::N7Click},    // «Сохранить таблицу как...»
        {ui->N8, &TForm1::N8Click},    // «Сохранить календарь как...»

        {ui->actNewSeason, &TForm1::actNewSeasonClick},  // «Новый сезон…»

        {ui->actImportCsv, &TForm1::actImportCsvClick},                  // «Импорт результатов из CSV…»
        {ui->actImportFixturesCsv, &TForm1::actImportFixturesCsvClick},  // «Импорт календаря из CSV…»
        {ui->actImportSquads, &TForm1::actImportSquadsClick},            // «Импорт составов из CSV…»
        {ui->actCalendarIcs, &TForm1::actCalendarIcsClick},              // «Календарь в iCalendar…»
        {ui->actPublishSite, &TForm1::actPublishSiteClick},              // «Опубликовать сайт лиги…»
        {ui->actSiteFolder, &TForm1::actSiteFolderClick},                // «Опубликовать сайт лиги в другую папку…»
        {ui->actSiteLeagues, &TForm1::actSiteLeaguesClick},  // «Лиги сайта…»

        {ui->actPrint, &TForm1::actPrintClick},  // «Печать таблицы…»

        {ui->N12, &TForm1::N12Click},  // «Выход»
    });
    // «Файл» → «Последние файлы» is filled when shown, so that a file gone
    // since is marked, and the start-up reads no settings.
    connect(ui->MenuRecent, &QMenu::aboutToShow, this, &TForm1::ShowRecentFiles);
    // «Правка»
    Bind(&QAction::triggered, {
        {ui->actUndo, &TForm1::actUndoClick},  // «Отменить»
        {ui->actRedo, &TForm1::actRedoClick},  // «Повторить»

        {ui->actEditFixture, &TForm1::actEditFixtureClick},      // «Изменить матч календаря…»
        {ui->actDeleteFixture, &TForm1::actDeleteFixtureClick},  // «Удалить матч календаря»
        {ui->actDeleteResult, &TForm1::actDeleteResultClick},    // «Удалить результат»
        {ui->actMatchSheet, &TForm1::actMatchSheetClick},        // «Протокол матча…»
        {ui->actMoveRound, &TForm1::actMoveRoundClick},          // «Перенести тур…»

        {ui->actDeduction, &TForm1::actDeductionClick},  // «Снять очки…»
        {ui->actSquads, &TForm1::actSquadsClick},        // «Составы команд…»
        {ui->actBan, &TForm1::actBanClick},              // «Дисквалификация…»
    });
    // «Отчёт»
    Bind(&QAction::triggered, {
        {ui->N14, &TForm1::N14Click},                        // «О матчах»
        {ui->N18, &TForm1::N18Click},                        // «Турнирная таблица»
        {ui->actPlaceChanges, &TForm1::actPlaceChangesClick},  // «Изменение мест в таблице»
        {ui->actPlacesChart, &TForm1::actPlacesChartClick},  // «График мест по турам»
        {ui->actCrossTable, &TForm1::actCrossTableClick},    // «Шахматка…»
        {ui->actHomeAway, &TForm1::actHomeAwayClick},        // «Таблица дома и в гостях…»
        {ui->actRoundSheet, &TForm1::actRoundSheetClick},    // «Бланк тура…»
        {ui->actScorers, &TForm1::actScorersClick},          // «Бомбардиры»
        {ui->actDiscipline, &TForm1::actDisciplineClick},    // «Дисциплина»
        {ui->actSuspensions, &TForm1::actSuspensionsClick},  // «Дисквалификации»

        {ui->actTablePicture, &TForm1::actTablePictureClick},  // «Картинка таблицы…»
        {ui->actRoundPicture, &TForm1::actRoundPictureClick},  // «Картинка тура…»

        {ui->actTableCsv, &TForm1::actTableCsvClick},      // «Таблица в CSV…»
        {ui->actResultsCsv, &TForm1::actResultsCsvClick},  // «Результаты в CSV…»
        {ui->actExportEvents, &TForm1::actExportEventsClick},  // «События матчей в CSV…»
        {ui->actExportSquads, &TForm1::actExportSquadsClick},  // «Составы в CSV…»
    });
    connect(ui->N13, &QMenu::aboutToShow, this, &TForm1::ShowPlaceChangesMark);
    // «Сервис»
    Bind(&QAction::triggered, {
        {ui->actMakeCalendar, &TForm1::actMakeCalendarClick},  // «Составить календарь…»
        {ui->actCheckLeague, &TForm1::actCheckLeagueClick},    // «Проверить лигу»
        {ui->actRules, &TForm1::actRulesClick},                // «Регламент…»
    });
    // «Справка»
    Bind(&QAction::triggered, {
        {ui->N15, &TForm1::N15Click},  // «Справка»
        {ui->N16, &TForm1::N16Click},  // «Обратная связь»
        {ui->N3, &TForm1::N3Click},    // «О программе»
    });
    // The buttons of the input groups.
    Bind(&QPushButton::clicked, {
        {ui->BitBtn1, &TForm1::BitBtn1Click},  // «Создание таблицы»: «Создать таблицу»
        {ui->BitBtn2, &TForm1::BitBtn2Click},  // «Добавления команды»: «Добавить»
        {ui->BitBtn3, &TForm1::BitBtn3Click},  // «Регистрация результатов матчей»: «Ввести»
        {ui->BitBtn5, &TForm1::BitBtn5Click},  // «Календарь»: «Создать каледарь»
        {ui->BitBtn4, &TForm1::BitBtn4Click},  // «Составление календарь»: «Добавить»
        {ui->BitBtn7, &TForm1::BitBtn7Click},  // «Редакция информации о командах»: «Сохранить»
        {ui->BitBtn9, &TForm1::BitBtn9Click},  // «Редакция результиатов матчей»: «Сохранить»
    });
    Bind(&QCheckBox::clicked, {
        {ui->sheetAfterEntry, &TForm1::sheetAfterEntryClick},  // «Регистрация результатов матчей»: «После ввода открывать протокол»
    });
    // The mark is read when the pages are first turned, not at start-up.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, &TForm1::ShowSheetAfterEntryMark,
            Qt::SingleShotConnection);
    // The calendar list: a fixture clicked.
    Bind(&CaptionList::clicked, {
        {ui->ListBox1, &TForm1::ListBox1Click},  // «Календарь»
    });
    // The selectors: only the user's own choice runs their handlers.
    Bind(&QComboBox::activated, {
        {ui->Ed_team, &TForm1::Ed_teamChange},      // «Редакция информации о командах»
        {ui->box_match, &TForm1::box_matchChange},  // «Редакция результиатов матчей»
        {ui->Ed_tech, &TForm1::Ed_techChange},      // «Редакция результиатов матчей»: the mark
    });
    // The standings filter, «Условия просмотра таблицы».
    Bind(&QRadioButton::clicked, {
        {ui->RadioButton1, &TForm1::RadioButton1Click},  // «По дате»
        {ui->RadioButton2, &TForm1::RadioButton2Click},  // «По туру»
    });
    Bind(&QPushButton::clicked, {
        {ui->BitBtn10, &TForm1::BitBtn10Click},  // «Установить»
        {ui->BitBtn6, &TForm1::BitBtn6Click},    // the round up
        {ui->BitBtn11, &TForm1::BitBtn11Click},  // the round down (Esc)
    });
    Bind(&QDateTimeEdit::dateTimeChanged, {
        {ui->Time, &TForm1::TimeChange},  // the date
    });
    // clang-format on

    // The calendar list's own menu; Delete there removes the selected fixture.
    ui->ListBox1->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->ListBox1->addActions({ui->actEditFixture, ui->actDeleteFixture, ui->actMoveRound});
    // The correction selector's own menu removes the result it shows or opens
    // its match sheet.
    ui->box_match->setContextMenuPolicy(Qt::ActionsContextMenu);
    ui->box_match->addAction(ui->actDeleteResult);
    ui->box_match->addAction(ui->actMatchSheet);
}

void TForm1::SetupShortcuts() {
    ui->actRedo->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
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
        // Esc acts as a click on BitBtn11. With the button disabled the key is still used up here.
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
    view_->SetupGrid(league_.TeamCount);
    ShowLeagueGroups(LeagueStage::NoLeague, CalendarGroup::Off);
    view_->EmptyLists();
    view_->SelectListPrompts();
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
    return view_->CalendarListed();
}

League TForm1::ListedLeague() const {
    League shown = league_;
    if (!CalendarListed()) ClearCalendar(shown);
    return shown;
}

void TForm1::ShowRecalculatedTable() {
    tabloved::RecalcTable(league_,
                          [this](int row, const TTeam& team) { view_->ShowTeamRow(row, team); });
    view_->ShowZones(league_);
}

std::vector<GridRow> TForm1::gridRows() const {
    return view_->GridRows();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        // Coming back from another window is not entering the control.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool entered =
            reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
        // value() gives a null handler for controls without an entry. The event is passed on in
        // either case, so the control still receives its focus.
        if (const auto handler = focusHandlers_.value(watched); entered && handler)
            (this->*handler)();
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        // Keypad Enter carries the keypad modifier, which must be masked out for it to count as
        // plain.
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
                // This call does not come from a bound signal, so Run is needed to keep an
                // exception out of Qt's event handling.
                Run([this]() { actDeleteFixtureClick(); });
                return true;
            }
            // The list handles the key here, inside the filter, so that its row can be compared
            // before and after; Up on the first row changes nothing and runs no handler. Calling
            // event() directly bypasses the filter, and the cast is needed because QListWidget
            // makes event() protected. Returning true stops a second delivery.
            const int before = ui->ListBox1->currentRow();
            static_cast<QObject*>(ui->ListBox1)->event(event);
            if (ui->ListBox1->currentRow() != before) Run([this]() { ListBox1Click(); });
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        // Qt asks the focused control first whether it wants the key for itself. Ignoring the
        // event and stopping it here keeps an edit from saying yes, so the key goes on as the
        // menu's shortcut.
        if (menuShortcuts_.contains(pressed)) {
            event->ignore();
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- Help, exit, About ----------------------------------------------------------

void TForm1::N15Click() {
    // Looked for beside the program, so the folder the program was started from does not matter.
    const QString help = QCoreApplication::applicationDirPath() + QStringLiteral("/help.chm");
    if (!platform_.shellOpen(help))
        Warn(QStringLiteral("Не удалось открыть справку %1: нет программы для просмотра файлов "
                            "справки (CHM). Установите, например, xchm.")
                 .arg(QDir::toNativeSeparators(help)));
}

void TForm1::N12Click() {
    // Goes through closeEvent like the title bar's button, so FormClose can refuse this too.
    close();
}

TForm2& TForm1::About() {
    // Made when first asked for: its fonts and labels would cost the start-up
    // an eighth of its work (its speed target).
    if (!form2_) form2_ = new TForm2(platform_, this);
    return *form2_;
}

void TForm1::N3Click() {
    // N3Click and N16Click share one dialog that lives on between uses, so each chooses its panel
    // before exec().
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
