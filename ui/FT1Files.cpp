// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's file commands and the saving on close.

#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <set>

#include "files/CalendarFile.h"
#include "files/SaveNames.h"
#include "files/TableFile.h"
#include "league/Editing.h"
#include "ui/FT1.h"
#include "ui/FileFilters.h"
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

// The key of a file in the window's locks and fingerprints.
QString FileKey(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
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
    const QString key = FileKey(path);
    if (holds_.count(key) != 0) return true;
    FileHold hold;
    switch (hold.take(key)) {
        case FileHold::Outcome::Held:
            // Let go again after the handler unless the file is opened.
            holds_.emplace(key, std::move(hold));
            return true;
        case FileHold::Outcome::NotLockable:
            return true;
        case FileHold::Outcome::HeldElsewhere:
            break;
    }
    return Ask(QStringLiteral("Файл %1 уже открыт в другом окне Табловеда.\rОткрыть всё равно?")
                   .arg(QDir::toNativeSeparators(path)));
}

void TForm1::HoldOpenFiles() {
    std::set<QString> wanted;
    for (const QString& path : {league_.TableFile, league_.CalendarFile})
        if (!path.isEmpty()) wanted.insert(FileKey(path));
    for (auto it = holds_.begin(); it != holds_.end();)
        it = wanted.count(it->first) != 0 ? std::next(it) : holds_.erase(it);
    // A file opened although another window held it is taken over once that
    // window lets it go; a file saved under a new name is held from now on.
    for (const QString& key : wanted) {
        if (holds_.count(key) != 0) continue;
        FileHold hold;
        if (hold.take(key) == FileHold::Outcome::Held) holds_.emplace(key, std::move(hold));
    }
}

void TForm1::Remember(const QString& path) {
    known_.insert(FileKey(path), FingerprintOfFile(path));
}

void TForm1::RememberAs(const QString& path, const FileFingerprint& print) {
    if (print.exists) known_.insert(FileKey(path), print);
}

FileFingerprint TForm1::Known(const QString& path) const {
    return path.isEmpty() ? FileFingerprint{} : known_.value(FileKey(path));
}

bool TForm1::MayReplace(const QString& path) {
    const auto known = known_.constFind(FileKey(path));
    if (known == known_.constEnd() || !ChangedSince(*known, FingerprintOfFile(path))) return true;
    if (Ask(QStringLiteral("Файл %1 изменён другой программой после открытия. Заменить его?")
                .arg(QDir::toNativeSeparators(path))))
        return true;
    replaceDeclined_ = true;
    return false;
}

void TForm1::N4Click() {
    if (!AskToDropTable()) return;
    const QString path = platform_.openFileName(this, kOpenFilters, kTableFilter);
    if (path.isEmpty()) return;
    OpenTableFile(path);
}

bool TForm1::OpenTableFile(const QString& path) {
    if (!MayOpen(path)) return false;
    OpenTable(path);
    Remember(path);
    NoteRecentFile(path, RecentCalendarOf(path));
    return true;
}

void TForm1::OpenTable(const QString& path) {
    // Read in full first: a refused file leaves the league, lists and grid as they were.
    League opened = league_;
    const FileEncoding encoding = LoadTable(opened, path);
    league_ = std::move(opened);
    // The calendar list is empty now; fixtures come back with a new or opened calendar.
    ShowLeague(false);
    MarkTableSaved();
    ResetHistory();
    if (encoding == FileEncoding::Utf8)
        Inform(QStringLiteral("Файл %1 записан в кодировке UTF-8 и прочитан как UTF-8. "
                              "Сохранена таблица будет в кодировке Windows-1251.")
                   .arg(QDir::toNativeSeparators(path)));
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
    OpenCalendar(path);
    Remember(path);
    if (!league_.TableFile.isEmpty()) NoteRecentFile(league_.TableFile, path);
}

void TForm1::OpenCalendar(const QString& path) {
    LoadCalendar(league_, path);
    ShowCalendarList();
    if (ui->ListBox1->count() > 1) SetGroupActive(ui->GroupBox5, true);
    MarkCalendarSaved();
    // The steps before hold another calendar: undoing them would bring it back.
    ResetHistory();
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

void TForm1::N10Click() {
    if (league_.TableFile.isEmpty()) return N7Click();
    WriteTableFile(league_.TableFile);
}

void TForm1::N7Click() {
    if (!HasCreatedTable()) return;
    const QString path = ChooseSaveFile(kSaveFilters, kTableFilter, QStringLiteral(".ftb"));
    if (path.isEmpty()) return;
    WriteTableFile(path);
}

void TForm1::WriteTableFile(const QString& path) {
    if (!MayReplace(path)) return;
    // Saved under a new name, the league keeps the calendar it was used with.
    QString calendar = RecentCalendarOf(path);
    if (calendar.isEmpty() && !league_.TableFile.isEmpty())
        calendar = RecentCalendarOf(league_.TableFile);
    SaveTable(league_, path);
    Remember(path);
    NoteRecentFile(path, calendar);
    MarkTableSaved();
}

void TForm1::WriteCalendarFile(const QString& path) {
    if (!MayReplace(path)) return;
    SaveCalendar(league_, path);
    Remember(path);
    if (!league_.TableFile.isEmpty()) NoteRecentFile(league_.TableFile, path);
    MarkCalendarSaved();
}

void TForm1::N11Click() {
    // A file that held more than fixtures (a table opened as a calendar) is
    // never written over with fixture lines: its teams would be lost. The
    // calendar then asks for its own name.
    if (league_.CalendarFile.isEmpty() || league_.CalendarFileHoldsMore ||
        SameFile(league_.CalendarFile, league_.TableFile))
        return N8Click();
    WriteCalendarFile(league_.CalendarFile);
}

void TForm1::N8Click() {
    if (!HasCalendarList()) return;
    const QString path = ChooseSaveFile(kSaveFilters, kCalendarFilter, QStringLiteral(".fkl"));
    if (path.isEmpty()) return;
    WriteCalendarFile(path);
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
    replaceDeclined_ = false;
    return Run([this]() {
               if (!league_.TableFile.isEmpty() || LeagueComplete(league_)) N10Click();
               if (!league_.CalendarFile.isEmpty() || ui->ListBox1->count() > 1) N11Click();
           }) &&
           !replaceDeclined_;
}
