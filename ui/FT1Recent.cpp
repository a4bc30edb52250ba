// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's recent files: «Файл» → «Последние файлы», the tables
// opened or saved lately, each with the calendar it was last used with.

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "files/RecentFiles.h"
#include "ui/FT1.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

// Kept in the user's settings of the program (ProgramSettings()).
QList<RecentFile> StoredRecentFiles() {
    return ReadRecentFiles(*ProgramSettings());
}

// The list as `change` makes it of the stored one, with one read of the
// settings. Reopening the league last used changes nothing: the settings are
// not written (and synced to disk) again for it (the open target of
// bench/run.sh).
template <typename Change>
void UpdateRecentFiles(Change change) {
    const auto settings = ProgramSettings();
    const QList<RecentFile> stored = ReadRecentFiles(*settings);
    const QList<RecentFile> updated = change(stored);
    if (updated != stored) WriteRecentFiles(*settings, updated);
}

}  // namespace

void TForm1::ShowRecentFiles() {
    ui->MenuRecent->clear();
    const QList<RecentFile> list = StoredRecentFiles();
    if (list.isEmpty()) {
        ui->MenuRecent->addAction(QStringLiteral("Список пуст"))->setEnabled(false);
        return;
    }
    for (int i = 0; i < list.size(); ++i) {
        const RecentFile file = list[i];
        // A missing table stays clickable (a click says so and drops it), so
        // it is marked by its text and an italic face instead of greyed out.
        const bool missing = !QFileInfo(file.table).isFile();
        QAction* action = ui->MenuRecent->addAction(RecentFileCaption(i + 1, file, missing));
        action->setToolTip(QDir::toNativeSeparators(file.table));
        if (missing) {
            QFont italic = action->font();
            italic.setItalic(true);
            action->setFont(italic);
        }
        connect(action, &QAction::triggered, this,
                [this, file]() { Run([this, &file]() { OpenRecentFile(file); }); });
    }
}

void TForm1::OpenRecentFile(const RecentFile& file) {
    if (!QFileInfo(file.table).isFile()) {
        UpdateRecentFiles(
            [&](const QList<RecentFile>& stored) { return WithoutRecentFile(stored, file.table); });
        return Warn(QStringLiteral("Файл %1 не найден. Он убран из списка последних файлов.")
                        .arg(QDir::toNativeSeparators(file.table)));
    }
    if (!AskToDropTable()) return;
    if (!OpenTableFile(file.table) || file.calendar.isEmpty()) return;
    if (!QFileInfo(file.calendar).isFile()) {
        NoteRecentFile(file.table, QString());
        return Warn(QStringLiteral("Календарь %1 не найден. Открыта только таблица.")
                        .arg(QDir::toNativeSeparators(file.calendar)));
    }
    OpenCalendarFile(file.calendar);
}

void TForm1::NoteRecentFile(const QString& table, const QString& calendar) {
    UpdateRecentFiles([&](const QList<RecentFile>& stored) {
        return WithRecentFile(stored, {table, calendar});
    });
}

void TForm1::NoteRecentTable(const QString& table, const QString& previous) {
    UpdateRecentFiles(
        [&](const QList<RecentFile>& stored) { return WithRecentTable(stored, table, previous); });
}
