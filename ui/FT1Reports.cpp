// The main window's additions to the reports: the chart of places by round,
// the standings and results as CSV, and results imported from CSV.

#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "files/PlacesChart.h"
#include "league/PlacesByRound.h"
#include "ui/FT1.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

namespace {

const QStringList kCsvFilters = {QStringLiteral("Таблица CSV(*.csv)")};
const QString kCsvExtension = QStringLiteral(".csv");

}  // namespace

void TForm1::ConnectReportHandlers() {
    Bind(ui->actPlacesChart, &QAction::triggered, &TForm1::actPlacesChartClick);
    Bind(ui->actTableCsv, &QAction::triggered, &TForm1::actTableCsvClick);
    Bind(ui->actResultsCsv, &QAction::triggered, &TForm1::actResultsCsvClick);
    Bind(ui->actImportCsv, &QAction::triggered, &TForm1::actImportCsvClick);
}

void TForm1::actPlacesChartClick() {
    // Without a league the report's own routine says so.
    if (!league_.LigaName.isEmpty() && ChartRounds(league_) == 0) {
        platform_.message(this, QStringLiteral("Нет сыгранных туров"), Platform::Buttons::Ok);
        return;
    }
    if (!ChooseReportFile()) return;
    WritePlacesChartHtml(league_, ComputePlacesByRound(league_), league_.ReportFile);
    platform_.shellOpen(league_.ReportFile);
}

void TForm1::actTableCsvClick() {
    ExportCsv(&WriteTableCsv);
}

void TForm1::actResultsCsvClick() {
    ExportCsv(&WriteResultsCsv);
}

void TForm1::ExportCsv(void (*write)(const League&, const QString&)) {
    if (league_.LigaName.isEmpty()) {
        platform_.message(this, QStringLiteral("Сначала создайте или откройте таблицу"),
                          Platform::Buttons::Ok);
        return;
    }
    const QString path = ChooseSaveFile(kCsvFilters, 1, kCsvExtension);
    if (path.isEmpty()) return;
    write(league_, path);
}

void TForm1::actImportCsvClick() {
    if (!LeagueComplete(league_)) return Warn(QStringLiteral("Сначало создайте таблицу"));
    const QString path = platform_.openFileName(this, kCsvFilters, 1);
    if (path.isEmpty()) return;
    // Every line is checked before anything changes.
    const CsvImport read = ReadResultsCsv(league_, path);
    if (!read.refusal.isEmpty()) {
        platform_.message(this, read.refusal, Platform::Buttons::Ok);
        return;
    }
    if (!read.faults.isEmpty()) {
        platform_.message(this, ImportFaultMessage(read.faults), Platform::Buttons::Ok);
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
        AddResultCaption(league_.Results[slot]);
    RecalcTable();
    Commit(QStringLiteral("импорт результатов из CSV"));
    Inform(ImportDoneMessage(count));
}
