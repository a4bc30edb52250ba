// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands for the league's players: the squads typed in
// their dialog, brought in from CSV and written out, and the bans set by
// hand. Each change made in a dialog is a step of the history of its own.

#include "files/CsvImport.h"
#include "files/SquadsCsv.h"
#include "ui/BanDialog.h"
#include "ui/FT1.h"
#include "ui/FileFilters.h"
#include "ui/Platform.h"
#include "ui/SquadsDialog.h"

using namespace tabloved;

void TForm1::CommitPeopleSteps(const std::vector<PeopleStep>& steps) {
    for (const PeopleStep& step : steps) {
        league_.People = step.people;
        Commit(step.undoText);
    }
}

void TForm1::actSquadsClick() {
    if (!HasCompleteLeague()) return;
    SquadsDialog dialog(league_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    CommitPeopleSteps(dialog.steps());
}

void TForm1::actBanClick() {
    if (!HasCompleteLeague() || !HasPlayers()) return;
    BanDialog dialog(league_, this);
    if (dialog.exec() != QDialog::Accepted) return;
    CommitPeopleSteps(dialog.steps());
}

void TForm1::actImportSquadsClick() {
    if (!HasCreatedTable()) return;
    const QString path = platform_.openFileName(this, kCsvFilters, 1);
    if (path.isEmpty()) return;
    // Every line is checked before anything changes.
    const CsvSquads read = ReadSquadsCsv(league_, path);
    if (!read.refusal.isEmpty()) {
        platform_.message(this, read.refusal, Platform::Buttons::Ok);
        return;
    }
    if (!read.faults.isEmpty()) {
        platform_.message(this, ImportFaultMessage(read.faults, CsvContent::Squads),
                          Platform::Buttons::Ok);
        return;
    }
    const int count = static_cast<int>(read.players.size());
    if (read.known > 0) {
        const QString known = SquadsKnownMessage(read.known, count);
        if (count == 0) return Inform(known);
        if (!Ask(known)) return;
    }
    AddImportedPlayers(league_, read.players);
    Commit(QStringLiteral("импорт составов из CSV"));
    Inform(ImportDoneMessage(count, CsvContent::Squads));
}

void TForm1::actExportSquadsClick() {
    ExportCsv(&WriteSquadsCsv, QStringLiteral("составы"));
}
