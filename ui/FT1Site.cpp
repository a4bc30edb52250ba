// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's league site: «Файл» → «Опубликовать сайт лиги…» writes
// the season's linked pages into the folder remembered for the table file,
// with the further leagues «Лиги сайта…» keeps for it.

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <algorithm>

#include "files/LeagueSite.h"
#include "files/RecentFiles.h"
#include "files/SeasonsSite.h"
#include "league/Messages.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui/SiteLeaguesDialog.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

// The files of the site's names a question lists before «… и ещё N».
constexpr int kReplacedShown = 10;

// Kept beside the recent files, in the program's settings (ProgramSettings()).
QString RememberedFolder(const QString& table) {
    return SiteFolderOf(*ProgramSettings(), table);
}

}  // namespace

void TForm1::actPublishSiteClick() {
    if (!HasCompleteLeague()) return;
    const QString folder = RememberedFolder(league_.TableFile);
    // Asked once: later publishes of the table go where the first went.
    if (folder.isEmpty()) return actSiteFolderClick();
    PublishSiteTo(folder);
}

void TForm1::actSiteLeaguesClick() {
    if (!HasCompleteLeague()) return;
    // Kept for the table file, as the site's folder is.
    if (league_.TableFile.isEmpty()) {
        platform_.error(this, QStringLiteral("Сохраните таблицу: лиги сайта запоминаются для её "
                                             "файла."));
        return;
    }
    SiteLeaguesDialog dialog(league_.TableFile,
                             SiteLeaguesOf(*ProgramSettings(), league_.TableFile), platform_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    RememberSiteLeagues(*ProgramSettings(), league_.TableFile, dialog.leagues());
}

void TForm1::actSiteFolderClick() {
    if (!HasCompleteLeague()) return;
    QString start = RememberedFolder(league_.TableFile);
    if (start.isEmpty() && !league_.TableFile.isEmpty())
        start = QFileInfo(league_.TableFile).absolutePath();
    const QString folder = platform_.folderName(this, QStringLiteral("Папка сайта лиги"), start);
    if (folder.isEmpty()) return;
    PublishSiteTo(folder);
}

bool TForm1::PublishSiteTo(const QString& folder) {
    const League shown = ListedLeague();
    // The day of the last change: the files' when all is saved, so that the
    // same files give the same site; otherwise now.
    QDateTime changed = QDateTime::currentDateTimeUtc();
    if (!HasUnsavedWork() && !league_.TableFile.isEmpty()) {
        changed = QFileInfo(league_.TableFile).lastModified().toUTC();
        if (!league_.CalendarFile.isEmpty() && CalendarListed())
            changed = std::max(changed, QFileInfo(league_.CalendarFile).lastModified().toUTC());
    }
    // The further leagues kept for the table, read now: one that does not
    // read stops the publish before anything is written.
    std::vector<SiteLeague> leagues = {{shown, league_.TableFile}};
    for (const RecentFile& further : SiteLeaguesOf(*ProgramSettings(), league_.TableFile)) {
        leagues.push_back({ReadSiteLeague(further.table, further.calendar), further.table});
        for (const QString& file : {further.table, further.calendar})
            if (!file.isEmpty())
                changed = std::max(changed, QFileInfo(file).lastModified().toUTC());
    }
    const SiteOptions options{ui->actSiteFollowsFilter->isChecked(), changed, PlaceChangesOn()};
    if (InspectSiteFolder(folder) == SiteFolder::Other) {
        QStringList lines = {QStringLiteral("В папке %1 есть другие файлы, а сайта лиги нет.")
                                 .arg(QDir::toNativeSeparators(folder))};
        // Files of the site's names are someone else's here: named, and Нет first.
        const QStringList replaced = SeasonsSiteFilesPresent(folder, leagues, options);
        if (!replaced.isEmpty())
            lines.append(QStringLiteral("Будут заменены: ") +
                         FirstLines(replaced, kReplacedShown).join(QStringLiteral(", ")));
        lines.append(
            QStringLiteral("Записать сайт в неё? Файлы с другими именами останутся как есть."));
        if (!platform_.message(this, lines.join(u'\r'), Platform::Buttons::YesNoDefaultNo))
            return false;
    }
    PublishSeasonsSite(leagues, options, folder);
    if (!league_.TableFile.isEmpty()) {
        RememberSiteFolder(*ProgramSettings(), league_.TableFile, folder);
    }
    platform_.shellOpen(QDir(folder).filePath(QStringLiteral("index.html")));
    return true;
}
