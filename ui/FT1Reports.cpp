// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's reports: the standings and results pages, the chart of
// places by round, the results matrix, home and away, the round sheet, the
// printed table, the players' lists, the standings, results and events as
// CSV, and results and calendar fixtures imported from CSV.

#include <QDateTime>
#include <QFont>
#include <QPrinter>
#include <QSettings>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "files/CrossTablePage.h"
#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "files/HomeAwayPage.h"
#include "files/PeoplePages.h"
#include "files/PlacesChart.h"
#include "files/PrintedTable.h"
#include "files/RecentFiles.h"
#include "files/Reports.h"
#include "files/RoundSheetPage.h"
#include "files/TablePicture.h"
#include "league/CrossTable.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueViews.h"
#include "league/PlacesByRound.h"
#include "ui/FT1.h"
#include "ui/FileFilters.h"
#include "ui/LeagueView.h"
#include "ui/Platform.h"
#include "ui/RoundSheetDialog.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

const QString kCsvExtension = QStringLiteral(".csv");
// Whether the standings report and the site show the change of place.
const QString kPlaceChangesKey = QStringLiteral("placeChanges");

}  // namespace

bool TForm1::ChooseReportFile(const QString& what) {
    if (!HasLeague()) return false;
    const QString path = ChooseSaveFile(kSaveFilters, kReportFilter, QStringLiteral(".html"), what);
    if (path.isEmpty()) return false;
    league_.ReportFile = path;
    return true;
}

void TForm1::N14Click() {
    if (!ChooseReportFile(QStringLiteral("результаты"))) return;
    WriteResultsHtml(league_);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::N18Click() {
    if (!ChooseReportFile(QStringLiteral("таблица"))) return;
    WriteTableHtml(league_, gridRows(), league_.ReportFile, PlaceChangesOn());
    platform_.shellOpen(league_.ReportFile);
}

bool TForm1::PlaceChangesOn() {
    return ProgramSettings()->value(kPlaceChangesKey, false).toBool();
}

void TForm1::ShowPlaceChangesMark() {
    ui->actPlaceChanges->setChecked(PlaceChangesOn());
}

void TForm1::actPlaceChangesClick() {
    ProgramSettings()->setValue(kPlaceChangesKey, ui->actPlaceChanges->isChecked());
}

void TForm1::actPlacesChartClick() {
    // Without a league the report's own routine says so.
    if (LeagueExists(league_) && ChartRounds(league_) == 0) {
        platform_.message(this, QStringLiteral("Нет сыгранных туров"), Platform::Buttons::Ok);
        return;
    }
    if (!ChooseReportFile(QStringLiteral("места по турам"))) return;
    WritePlacesChartHtml(league_, ComputePlacesByRound(league_), league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::SavePicture(const QImage& picture, const QString& what) {
    const QString path =
        ChooseSaveFile({QStringLiteral("Картинка PNG(*.png)")}, 1, QStringLiteral(".png"), what);
    if (path.isEmpty()) return;
    WritePicture(picture, path);
    platform_.copyImage(picture);
}

void TForm1::actTablePictureClick() {
    if (!HasCompleteLeague()) return;
    SavePicture(TablePicture(league_, std::floor(ToDateValue(QDateTime::currentDateTime()))),
                QStringLiteral("таблица"));
}

void TForm1::actRoundPictureClick() {
    if (!HasCompleteLeague()) return;
    const int round = LastCountedRound(league_);
    if (round == 0) {
        platform_.message(this, QStringLiteral("Нет сыгранных туров"), Platform::Buttons::Ok);
        return;
    }
    SavePicture(RoundPicture(league_, std::floor(ToDateValue(QDateTime::currentDateTime()))),
                QStringLiteral("тур %1").arg(round));
}

// The views below read the league and change nothing in it but the report's file name.

void TForm1::actCrossTableClick() {
    if (!HasCompleteLeague() || !ChooseReportFile(QStringLiteral("шахматка"))) return;
    WriteCrossTableHtml(league_, ComputeCrossTable(league_), league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actHomeAwayClick() {
    if (!HasCompleteLeague() || !ChooseReportFile(QStringLiteral("дома и в гостях"))) return;
    WriteHomeAwayHtml(league_, league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actRoundSheetClick() {
    if (!HasCompleteLeague()) return;
    // Offered: the round the organiser most likely prints next.
    const int next = FirstRoundToPlay(league_);
    RoundSheetDialog dialog(next > 0 ? next : 1, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const int round = dialog.round();
    if (!ChooseReportFile(QStringLiteral("бланк %1 тура").arg(round))) return;
    WriteRoundSheetHtml(league_, round, league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actScorersClick() {
    if (!HasCompleteLeague() || !ChooseReportFile(QStringLiteral("бомбардиры"))) return;
    WriteScorersHtml(league_, league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actDisciplineClick() {
    if (!HasCompleteLeague() || !ChooseReportFile(QStringLiteral("дисциплина"))) return;
    WriteDisciplineHtml(league_, league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actSuspensionsClick() {
    if (!HasCompleteLeague() || !ChooseReportFile(QStringLiteral("дисквалификации"))) return;
    WriteSuspensionsHtml(league_, league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actPrintClick() {
    if (!HasCompleteLeague()) return;
    const QString html =
        PrintedTableHtml(league_, gridRows(), ToDateValue(QDateTime::currentDateTime()));
    // The grid's small type, enlarged for paper.
    QFont font = ui->tab->font();
    font.setPointSizeF(std::max(font.pointSizeF(), 10.0));
    platform_.printPreview(this, [&html, &font](QPrinter& printer) {
        QTextDocument document;
        document.setDefaultFont(font);
        document.setHtml(html);
        document.print(&printer);
    });
}

void TForm1::actTableCsvClick() {
    ExportCsv(&WriteTableCsv, QStringLiteral("таблица"));
}

void TForm1::actResultsCsvClick() {
    ExportCsv(&WriteResultsCsv, QStringLiteral("результаты"));
}

void TForm1::actExportEventsClick() {
    ExportCsv(&WriteEventsCsv, QStringLiteral("события матчей"));
}

void TForm1::ExportCsv(void (*write)(const League&, const QString&), const QString& what) {
    if (!HasLeague()) return;
    const QString path = ChooseSaveFile(kCsvFilters, 1, kCsvExtension, what);
    if (path.isEmpty()) return;
    write(league_, path);
}

void TForm1::actImportCsvClick() {
    if (!HasCreatedTable()) return;
    const QString path = platform_.openFileName(this, kCsvFilters, 1);
    if (path.isEmpty()) return;
    // Every line is checked before anything changes.
    const CsvImport read = ReadResultsCsv(league_, path);
    if (!read.refusal.isEmpty()) {
        platform_.message(this, read.refusal, Platform::Buttons::Ok);
        return;
    }
    if (!read.faults.isEmpty()) {
        platform_.message(this, ImportFaultMessage(read), Platform::Buttons::Ok);
        return;
    }
    const int count = static_cast<int>(read.results.size());
    if (read.known > 0) {
        const QString known = ImportKnownMessage(read.known, count);
        if (count == 0) return Inform(known);
        if (!Ask(known)) return;
    }
    // Each result goes in as the entry button puts one: its slot, its caption.
    for (const int slot : AddImportedResults(league_, read.results))
        view_->AddResultCaption(ResultCaption(league_, league_.Results[slot]));
    ShowRecalculatedTable();
    Commit(QStringLiteral("импорт результатов из CSV"));
    Inform(ImportDoneMessage(count));
}

void TForm1::actImportFixturesCsvClick() {
    if (!HasCreatedTable()) return;
    // The fixtures make the calendar: the one listed goes, as «Новый календарь»
    // says; one left in memory by an earlier league is not this league's.
    const bool listed = CalendarListed();
    if (listed && !AskToDropCalendar()) return;
    const bool newCalendar = listed || !CalendarOn();
    const QString path = platform_.openFileName(this, kCsvFilters, 1);
    if (path.isEmpty()) return;
    League planned = league_;
    if (newCalendar) ClearCalendar(planned);
    // Every line is checked before anything changes.
    const CsvFixtures read = ReadFixturesCsv(planned, path);
    if (!read.refusal.isEmpty()) {
        platform_.message(this, read.refusal, Platform::Buttons::Ok);
        return;
    }
    if (!read.faults.isEmpty()) {
        platform_.message(this, ImportFaultMessage(read.faults, CsvContent::Fixtures),
                          Platform::Buttons::Ok);
        return;
    }
    AddImportedFixtures(planned, read.fixtures);
    league_.Calendar = planned.Calendar;
    if (newCalendar) {
        // A new calendar, as «Новый календарь» makes: never saved over the
        // file of the calendar it replaces.
        league_.CalendarFile.clear();
        league_.CalendarFileHoldsMore = false;
    }
    view_->ShowCalendarList(league_);
    SetCalendarOn(true);
    Commit(QStringLiteral("импорт календаря из CSV"));
    Inform(ImportDoneMessage(static_cast<int>(read.fixtures.size()), CsvContent::Fixtures));
}
