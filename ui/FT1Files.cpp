// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands and the saving on close.

#include <QDir>
#include <QFileInfo>
#include <set>

#include "files/CalendarFile.h"
#include "files/SaveNames.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "ui/FT1.h"
#include "ui/FileFilters.h"
#include "ui/LeagueView.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

// The extension is added only when the chosen name lacks it; a cancelled
// dialog's empty name stays empty.
QString WithExtension(const QString& path, const QString& extension) {
    if (path.isEmpty()) return path;
    return path.endsWith(extension, Qt::CaseInsensitive) ? path : path + extension;
}

bool SameFile(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return a == b || (!canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath());
}

}  // namespace

bool TForm1::MayWrite(const QString& path) {
    if (path.isEmpty()) return false;
    // The dialog saw the name before the extension was added: ask about the
    // file that is actually written.
    const QFileInfo file(path);
    if (!file.exists() || file.isDir()) return true;
    return Ask(QStringLiteral("Файл %1 уже существует. Заменить его?")
                   .arg(QDir::toNativeSeparators(path)));
}

bool TForm1::MayOpen(const QString& path) {
    if (openFiles_.take(path)) return true;
    return Ask(QStringLiteral("Файл %1 уже открыт в другом окне Табловеда.\rОткрыть всё равно?")
                   .arg(QDir::toNativeSeparators(path)));
}

void TForm1::HoldOpenFiles() {
    openFiles_.holdOnly({league_.TableFile, league_.CalendarFile});
}

void TForm1::Remember(const QString& path) {
    openFiles_.remember(path);
}

void TForm1::RememberAs(const QString& path, const FileFingerprint& print) {
    openFiles_.rememberAs(path, print);
}

FileFingerprint TForm1::Known(const QString& path) const {
    return openFiles_.known(path);
}

bool TForm1::MayReplace(const QString& path) {
    if (!openFiles_.changedOnDisk(path)) return true;
    return Ask(QStringLiteral("Файл %1 изменён другой программой после открытия. Заменить его?")
                   .arg(QDir::toNativeSeparators(path)));
}

void TForm1::N4Click() {
    if (!AskToDropTable()) return;
    const QString path = platform_.openFileName(this, kOpenFilters, kTableFilter);
    if (path.isEmpty()) return;
    OpenTableFile(path);
}

bool TForm1::OpenTableFile(const QString& path) {
    if (!MayOpen(path)) return false;
    RememberAs(path, OpenTable(path));
    NoteRecentTable(path);
    return true;
}

FileFingerprint TForm1::OpenTable(const QString& path) {
    // LoadTable reads in full first: a refused file leaves the league, lists
    // and grid as they were.
    FileFingerprint read;
    const FileEncoding encoding = LoadTable(league_, path, read);
    RankAsOpened(league_);
    // The calendar list is empty now; fixtures come back with a new or opened calendar.
    ShowLeague(false);
    StartFromOpenedTable();
    if (encoding == FileEncoding::Utf8)
        Inform(QStringLiteral("Файл %1 записан в кодировке UTF-8 и прочитан как UTF-8. "
                              "Сохранена таблица будет в кодировке Windows-1251.")
                   .arg(QDir::toNativeSeparators(path)));
    return read;
}

void TForm1::N5Click() {
    if (!HasTableFile()) return;
    // The calendar's unsaved changes are not lost in silence.
    if (CalendarUnsaved() && !OfferToSave(false)) return;
    const QString path = platform_.openFileName(this, kOpenFilters, kCalendarFilter);
    if (path.isEmpty()) return;
    OpenCalendarFile(path);
}

void TForm1::OpenCalendarFile(const QString& path) {
    if (!MayOpen(path)) return;
    RememberAs(path, OpenCalendar(path));
    if (!league_.TableFile.isEmpty()) NoteRecentFile(league_.TableFile, path);
}

FileFingerprint TForm1::OpenCalendar(const QString& path) {
    FileFingerprint read;
    LoadCalendar(league_, path, read);
    view_->ShowCalendarList(league_);
    if (CalendarListed()) SetCalendarOn(true);
    // The steps before hold another calendar: undoing them would bring it back.
    StartFromOpenedCalendar();
    return read;
}

void TForm1::OpenAtStart(const QString& table, const QString& calendar) {
    // A table the user would not open (another window has it) takes its
    // calendar along.
    bool opened = false;
    if (!table.isEmpty() && (!Run([&]() { opened = OpenTableFile(table); }) || !opened)) return;
    if (calendar.isEmpty()) return;
    Run([&]() {
        if (HasTableFile()) OpenCalendarFile(calendar);
    });
}

TForm1::SaveOutcome TForm1::N10Click() {
    if (league_.TableFile.isEmpty()) return N7Click();
    return WriteTableFile(league_.TableFile);
}

TForm1::SaveOutcome TForm1::N7Click() {
    if (!HasCreatedTable()) return SaveOutcome::Cancelled;
    const QString path = ChooseSaveFile(kSaveFilters, kTableFilter, QStringLiteral(".ftb"));
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    return WriteTableFile(path);
}

TForm1::SaveOutcome TForm1::WriteTableFile(const QString& path) {
    if (!MayReplace(path)) return SaveOutcome::Declined;
    // Saved under a new name, the league keeps the calendar it was used with.
    const QString previous = league_.TableFile;
    SaveTable(league_, path);
    Remember(path);
    NoteRecentTable(path, previous);
    MarkTableSaved();
    return SaveOutcome::Saved;
}

TForm1::SaveOutcome TForm1::WriteCalendarFile(const QString& path) {
    if (!MayReplace(path)) return SaveOutcome::Declined;
    SaveCalendar(league_, path);
    Remember(path);
    if (!league_.TableFile.isEmpty()) NoteRecentFile(league_.TableFile, path);
    MarkCalendarSaved();
    return SaveOutcome::Saved;
}

TForm1::SaveOutcome TForm1::N11Click() {
    // A file that held more than fixtures (a table opened as a calendar) is
    // never written over with fixture lines: its teams would be lost. The
    // calendar then asks for its own name.
    if (league_.CalendarFile.isEmpty() || league_.CalendarFileHoldsMore ||
        SameFile(league_.CalendarFile, league_.TableFile))
        return N8Click();
    return WriteCalendarFile(league_.CalendarFile);
}

TForm1::SaveOutcome TForm1::N8Click() {
    if (!HasCalendarList()) return SaveOutcome::Cancelled;
    const QString path = ChooseSaveFile(kSaveFilters, kCalendarFilter, QStringLiteral(".fkl"));
    if (path.isEmpty()) return SaveOutcome::Cancelled;
    return WriteCalendarFile(path);
}

QString TForm1::ChooseSaveFile(const QStringList& filters, int selected, const QString& extension,
                               const QString& what) {
    // A new league has no folder yet: the dialog then starts in the last one used.
    QString suggested = SuggestedFileName(league_.LigaName, what, extension);
    if (!league_.TableFile.isEmpty())
        suggested = QFileInfo(league_.TableFile).absoluteDir().filePath(suggested);
    const QString path =
        WithExtension(platform_.saveFileName(this, filters, selected, suggested), extension);
    return MayWrite(path) ? path : QString();
}

bool TForm1::FormClose() {
    if (!HasUnsavedWork()) return true;
    // Enter must not throw a season away: Отмена is the default.
    switch (platform_.question(this, QStringLiteral("Выйти без сохранениния?"),
                               Platform::Answer::Cancel)) {
        case Platform::Answer::Yes:
            return true;
        case Platform::Answer::Cancel:
            return false;
        case Platform::Answer::No:
            break;
    }
    // A failed save shows its error and keeps the window open; so does a
    // file another program changed that the user would not have replaced.
    bool declined = false;
    return Run([this, &declined]() {
               if (!league_.TableFile.isEmpty() || LeagueComplete(league_))
                   declined = N10Click() == SaveOutcome::Declined;
               if (!league_.CalendarFile.isEmpty() || CalendarListed())
                   declined = N11Click() == SaveOutcome::Declined || declined;
           }) &&
           !declined;
}
