// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/MatchSheetDialog.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <algorithm>

#include "league/Convert.h"
#include "league/Editing.h"
#include "league/MatchSheet.h"
#include "league/Messages.h"
#include "ui/CodePageValidator.h"
#include "ui/DialogSetUp.h"
#include "ui/Platform.h"
#include "ui_MatchSheetDialog.h"

using namespace tabloved;

namespace {

// Edits the goals and cards of one result as two lists, one for each team, over the dialog's own
// copy of the league. SetUpSide loads a side and connects its controls; the buttons, the Enter key
// and the quick line change side.events, after which ShowSide redraws the list and LineOfList
// rewrites the line, so that row i stands for event i. Written names become player ids through
// KnownPlayer and AddPlayers, which may question the user and add to the copied squad at once.
// accept() joins both sides, checks them and writes changed events into the copy that people()
// returns.
QString EventText(const Players& people, const std::vector<MatchEvent>& events, size_t i) {
    const MatchEvent& event = events[i];
    const Player* player = PlayerById(people, event.player);
    const QString kind = IsSecondYellow(events, i) ? QStringLiteral("вторая жёлтая карточка")
                                                   : EventKindText(event.kind);
    const QString minute = event.minute ? QStringLiteral("%1' ").arg(event.minute) : QString();
    return QStringLiteral("%1%2: %3").arg(minute, kind, player ? player->name : QString());
}

}  // namespace

MatchSheetDialog::MatchSheetDialog(const League& league, int slot, Platform& platform,
                                   QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::MatchSheetDialog>()),
      platform_(platform),
      league_(league),
      slot_(slot) {
    ui->setupUi(this);
    SetUpDialog(this, ui->sheetButtons, QStringLiteral("Применить"));
    const TMatch& match = league_.Results[slot_];
    ui->sheetMatch->setText(ResultCaption(league_, match));
    ui->sheetHomeBox->setTitle(QStringLiteral("Хозяева: %1").arg(league_.Teams[match.dom].name));
    ui->sheetAwayBox->setTitle(QStringLiteral("Гости: %1").arg(league_.Teams[match.gos].name));
    // The goals note drawn during this call counts the home events alone, because the other side
    // is still empty; the next call redraws it with both.
    SetUpSide(sides_[0], match.dom, ui->sheetHomeEvents, ui->sheetHomeKind, ui->sheetHomeMinute,
              ui->sheetHomePlayer, ui->sheetHomeAdd, ui->sheetHomeChange, ui->sheetHomeRemove,
              ui->sheetHomeLine, ui->sheetHomeFill);
    SetUpSide(sides_[1], match.gos, ui->sheetAwayEvents, ui->sheetAwayKind, ui->sheetAwayMinute,
              ui->sheetAwayPlayer, ui->sheetAwayAdd, ui->sheetAwayChange, ui->sheetAwayRemove,
              ui->sheetAwayLine, ui->sheetAwayFill);
    ShowGoalsNote();
}

// Out of line: Ui::MatchSheetDialog is complete only here.
MatchSheetDialog::~MatchSheetDialog() = default;

// The lambdas below keep a reference to side, so it must be an element of sides_, which stays in
// place as long as the dialog, and not a temporary.
void MatchSheetDialog::SetUpSide(Side& side, int team, QListWidget* list, QComboBox* kind,
                                 QLineEdit* minute, QComboBox* player, QPushButton* add,
                                 QPushButton* change, QPushButton* remove, QLineEdit* line,
                                 QPushButton* fill) {
    side.team = team;
    side.list = list;
    side.kind = kind;
    side.minute = minute;
    side.player = player;
    side.change = change;
    side.remove = remove;
    side.line = line;
    // An event goes to the side whose team its player belongs to, so the player has to be found in
    // the squad first.
    for (const MatchEvent& event : EventsOfResult(league_.People, slot_)) {
        const Player* owner = PlayerById(league_.People, event.player);
        if (owner && owner->team == team) side.events.push_back(event);
    }
    // Kept unchanged from here on, so that accept() can tell whether the side was edited.
    side.entered = side.events;
    // The validator still lets unfinished input stand in the field, so FieldsEvent checks the
    // range again.
    minute->setValidator(new QIntValidator(1, MaxMinute, minute));
    player->setValidator(new CodePageValidator(player));
    player->lineEdit()->setPlaceholderText(QStringLiteral("фамилия игрока"));
    line->setValidator(new CodePageValidator(line));
    // The box is filled before ShowSide, because ShowCurrent looks the event's player up in it.
    FillPlayers(side);
    ShowSide(side);
    line->setText(LineOfList(side));
    connect(add, &QPushButton::clicked, this, [this, &side] { AddEvent(side); });
    connect(change, &QPushButton::clicked, this, [this, &side] { ChangeEvent(side); });
    connect(remove, &QPushButton::clicked, this, [this, &side] { RemoveEvent(side); });
    connect(fill, &QPushButton::clicked, this, [this, &side] { FillFromLine(side); });
    // Enter in a side's fields works there and never closes the sheet (an
    // editable box takes its edit's keys itself).
    for (QObject* field : std::initializer_list<QObject*>{line, minute, player, player->lineEdit()})
        field->installEventFilter(this);
    // Connected after the first fill, which calls ShowCurrent itself.
    connect(list, &QListWidget::currentRowChanged, this, [this, &side] { ShowCurrent(side); });
}

// Lets everything but a press of Return or the keypad's Enter go on as usual. Those two are
// handled for the side that owns the field and then swallowed by returning true, so the dialog's
// default button does not see them.
bool MatchSheetDialog::eventFilter(QObject* watched, QEvent* event) {
    const auto* key = event->type() == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
    if (!key || (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter))
        return QDialog::eventFilter(watched, event);
    for (Side& side : sides_) {
        if (watched == side.line) FillFromLine(side);
        // The player box and its inner edit are both compared, since the filter is installed on
        // both.
        if (watched == side.minute || watched == side.player || watched == side.player->lineEdit())
            AddEvent(side);
    }
    return true;
}

// Rebuilds the box from the current squad, sorted by name, and keeps the text being typed, which
// clear() would lose. It runs again whenever AddPlayers extends the team.
void MatchSheetDialog::FillPlayers(Side& side) {
    const QString typed = side.player->currentText();
    side.player->clear();
    std::vector<const Player*> players;
    for (const Player& player : league_.People.squad)
        if (player.team == side.team) players.push_back(&player);
    // Players of equal name keep their squad order.
    std::stable_sort(players.begin(), players.end(), [](const Player* a, const Player* b) {
        return QString::localeAwareCompare(a->name, b->name) < 0;
    });
    for (const Player* player : players) side.player->addItem(player->name, player->id);
    // No player is preselected. The text is restored after this line because dropping the
    // selection also empties the edit.
    side.player->setCurrentIndex(-1);
    side.player->setEditText(typed);
}

void MatchSheetDialog::ShowSide(Side& side) {
    const int row = side.list->currentRow();
    side.list->clear();
    for (size_t i = 0; i < side.events.size(); ++i)
        side.list->addItem(EventText(league_.People, side.events, i));
    // Keeps the selection near where it was: with row 2 of three events removed, min(2, 1) selects
    // row 1, and an emptied list gives -1, no selection.
    side.list->setCurrentRow(std::min(row, side.list->count() - 1));
    // Called directly because currentRowChanged stays silent when the row number is the same,
    // though the event in that row may have changed.
    ShowCurrent(side);
    ShowGoalsNote();
}

void MatchSheetDialog::ShowCurrent(Side& side) {
    const int row = side.list->currentRow();
    // Events are changed before the list is redrawn, so the row is checked against the events and
    // not just for being set.
    const bool chosen = row >= 0 && row < std::ssize(side.events);
    side.change->setEnabled(chosen);
    side.remove->setEnabled(chosen);
    // With nothing selected the fields keep their content, so a half-typed event is not wiped.
    if (!chosen) return;
    const MatchEvent& event = side.events[static_cast<size_t>(row)];
    // The box's entries must stand in the order of the EventKind values: the index is the kind
    // here, and FieldsEvent casts it back.
    side.kind->setCurrentIndex(static_cast<int>(event.kind));
    side.minute->setText(event.minute ? QString::number(event.minute) : QString());
    const Player* player = PlayerById(league_.People, event.player);
    // An id missing from the box gives index -1 and an empty edit; the name is then written in as
    // text if the player is known.
    side.player->setCurrentIndex(side.player->findData(event.player));
    if (player) side.player->setEditText(player->name);
}

void MatchSheetDialog::ShowGoalsNote() {
    ui->sheetGoalsNote->setText(
        GoalsCountNote(league_.People, league_.Results[slot_], AllEvents()));
}

// Checks the minute before the player, so a wrong minute is refused before any question is asked
// or any player is added.
std::optional<MatchEvent> MatchSheetDialog::FieldsEvent(Side& side) {
    const QString minuteText = side.minute->text().trimmed();
    // Empty text means an unknown minute, stored as 0. A typed "0" also converts to 0 but fails
    // the range check below, as does a number too big for int, for which toInt gives 0.
    const int minute = minuteText.isEmpty() ? 0 : minuteText.toInt();
    if (!minuteText.isEmpty() && (!IsDigits(minuteText) || minute < 1 || minute > MaxMinute)) {
        platform_.message(
            this, QStringLiteral("Минута матча от 1 до %1; пусто, если неизвестна.").arg(MaxMinute),
            Platform::Buttons::Ok);
        return std::nullopt;
    }
    const std::optional<uint16_t> player = FindPlayer(side, side.player->currentText());
    if (!player) return std::nullopt;
    MatchEvent event;
    event.result = static_cast<uint16_t>(slot_);
    event.player = *player;
    // With no kind selected the index is -1, and the first kind is taken.
    event.kind = static_cast<EventKind>(std::max(0, side.kind->currentIndex()));
    // The range check above bounds the value; MaxMinute must stay within 255 for it to fit.
    event.minute = static_cast<uint8_t>(minute);
    return event;
}

void MatchSheetDialog::AddEvent(Side& side) {
    const std::optional<MatchEvent> event = FieldsEvent(side);
    if (!event) return;
    side.events.push_back(*event);
    AddSecondYellowRed(side.events);
    ShowSide(side);
    // ShowSide restores the earlier row, so the end of the list is selected separately.
    side.list->setCurrentRow(side.list->count() - 1);
    side.line->setText(LineOfList(side));
}

// The row is checked before the fields are read, so nobody is asked about a player when there is
// no event to replace. The other events of the side stay as they are, with no AddSecondYellowRed
// as in AddEvent.
void MatchSheetDialog::ChangeEvent(Side& side) {
    const int row = side.list->currentRow();
    if (row < 0 || row >= std::ssize(side.events)) return;
    const std::optional<MatchEvent> event = FieldsEvent(side);
    if (!event) return;
    side.events[static_cast<size_t>(row)] = *event;
    ShowSide(side);
    side.line->setText(LineOfList(side));
}

void MatchSheetDialog::RemoveEvent(Side& side) {
    const int row = side.list->currentRow();
    if (row < 0 || row >= std::ssize(side.events)) return;
    side.events.erase(side.events.begin() + row);
    ShowSide(side);
    side.line->setText(LineOfList(side));
}

bool MatchSheetDialog::FillFromLine(Side& side) {
    const SheetLine read = ReadSheetLine(side.line->text());
    if (!read.fault.isEmpty()) {
        platform_.message(this, read.fault, Platform::Buttons::Ok);
        return false;
    }
    // A name written twice is asked about once, and the new players of the
    // line are added with one question.
    QMap<QString, uint16_t> found;
    QStringList newNames;
    for (const SheetEntry& entry : read.entries) {
        if (found.contains(entry.name)) continue;
        const uint16_t known = KnownPlayer(side, entry.name);
        // An id of 0 marks a name still to be added; storing it also keeps a repeated name from
        // entering newNames twice.
        found.insert(entry.name, known);
        if (!known) newNames.append(entry.name);
    }
    if (!newNames.isEmpty()) {
        const std::vector<uint16_t> added = AddPlayers(side, newNames);
        if (added.empty()) return false;
        // AddPlayers returns one id for each name in the same order, so the two lists are paired
        // by index.
        for (qsizetype i = 0; i < newNames.size(); ++i) found.insert(newNames[i], added[size_t(i)]);
    }
    std::vector<uint16_t> players;
    // One id for each entry, repeats included: entries for A, B, A give three ids, the first and
    // third equal.
    for (const SheetEntry& entry : read.entries) players.push_back(found.value(entry.name));
    side.events = EntriesToEvents(read.entries, players, slot_);
    ShowSide(side);
    // Rewriting the line in LineOfList's own form makes it equal to the list, so accept() does not
    // read it again.
    side.line->setText(LineOfList(side));
    return true;
}

// Whether a yellow card is the second is worked out from the side's list and not stored in the
// event, so the text follows later changes to the list.
QString MatchSheetDialog::LineOfList(const Side& side) const {
    std::vector<SheetEntry> entries;
    for (size_t i = 0; i < side.events.size(); ++i) {
        const MatchEvent& event = side.events[i];
        const Player* player = PlayerById(league_.People, event.player);
        entries.push_back({event.minute, player ? player->name : QString(), event.kind,
                           IsSecondYellow(side.events, i)});
    }
    return SheetLineText(entries);
}

std::optional<uint16_t> MatchSheetDialog::FindPlayer(Side& side, const QString& name) {
    const QString written = name.simplified();
    // A player of the squad is his name, whatever the quick line could read.
    if (const NameMatch match = MatchPlayerName(league_.People, side.team, written);
        match.found == NameFound::Exact)
        return match.players.front();
    // A name unfit for the quick line is stopped before anyone is offered or added under it.
    if (const QString fault = SheetNameFault(written); !fault.isEmpty()) {
        platform_.message(this, QStringLiteral("Игрок %1: %2.").arg(QuotedValue(written), fault),
                          Platform::Buttons::Ok);
        return std::nullopt;
    }
    // An exact match has already returned above, so what is left here is to offer similar names.
    if (const uint16_t known = KnownPlayer(side, written)) return known;
    const std::vector<uint16_t> added = AddPlayers(side, {written});
    if (added.empty()) return std::nullopt;
    return added.front();
}

// Offers the similar players one by one, and the first accepted wins: with candidates 12 and 31,
// "no" then "yes" returns 31. If all are declined the result is 0, so 0 must not be a real
// player's id.
uint16_t MatchSheetDialog::KnownPlayer(Side& side, const QString& written) {
    const NameMatch match = MatchPlayerName(league_.People, side.team, written);
    if (match.found == NameFound::Exact) return match.players.front();
    for (const uint16_t id : match.players) {
        const Player* player = PlayerById(league_.People, id);
        if (platform_.message(this,
                              QStringLiteral("В составе %1 нет игрока %2. Это %3?")
                                  .arg(QuotedValue(league_.Teams[side.team].name),
                                       QuotedValue(written), QuotedValue(player->name)),
                              Platform::Buttons::YesNo))
            return id;
    }
    return 0;
}

// Asks once for all names before touching the squad. An empty result is how callers learn of a
// refusal, so names must hold at least one entry. Keep ids and not Player pointers across this
// call, since it changes the squad.
std::vector<uint16_t> MatchSheetDialog::AddPlayers(Side& side, const QStringList& names) {
    const QString team = QuotedValue(league_.Teams[side.team].name);
    QStringList quoted;
    for (const QString& name : names) quoted.append(QuotedValue(name));
    const QString question =
        names.size() == 1
            ? QStringLiteral("Добавить игрока %1 в состав %2?").arg(quoted.front(), team)
            : QStringLiteral("Добавить в состав %1 игроков %2?")
                  .arg(team, quoted.join(QStringLiteral(", ")));
    if (!platform_.message(this, question, Platform::Buttons::YesNo)) return {};
    std::vector<uint16_t> ids;
    // The players enter the dialog's copy at once; removing their events later does not take them
    // out of the squad.
    for (const QString& name : names)
        ids.push_back(AddSheetPlayer(league_.People, side.team, name));
    for (Side& each : sides_)
        if (each.team == side.team) FillPlayers(each);
    return ids;
}

// Home events come first, then away, and this is the order in which changed events are handed over
// for storing.
std::vector<MatchEvent> MatchSheetDialog::AllEvents() const {
    std::vector<MatchEvent> events = sides_[0].events;
    events.insert(events.end(), sides_[1].events.begin(), sides_[1].events.end());
    return events;
}

void MatchSheetDialog::accept() {
    // A quick line typed and not yet put into its list is taken as it stands.
    for (Side& side : sides_)
        if (side.line->text().simplified() != LineOfList(side) && !FillFromLine(side)) return;
    const std::vector<MatchEvent> events = AllEvents();
    // Checked before anything is written, so a fault leaves the result's stored events untouched
    // and the sheet open for correction.
    if (const QString fault = CheckResultEvents(league_, slot_, events); !fault.isEmpty()) {
        platform_.message(this, fault, Platform::Buttons::Ok);
        return;
    }
    // Sides left as they were keep their events' order in the file.
    if (sides_[0].events != sides_[0].entered || sides_[1].events != sides_[1].entered)
        ReplaceResultEvents(league_.People, slot_, events);
    QDialog::accept();
}
