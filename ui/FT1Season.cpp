// The main window's commands for the season as it really runs: the calendar
// as an iCalendar file for phones and calendar programs.

#include <QDateTime>

#include "files/ICalendar.h"
#include "ui/FT1.h"
#include "ui/IcsExportDialog.h"
#include "ui/Platform.h"
#include "ui_FT1.h"

using namespace tabloved;

void TForm1::ConnectSeasonHandlers() {
    Bind(ui->actCalendarIcs, &QAction::triggered, &TForm1::actCalendarIcsClick);
}

void TForm1::actCalendarIcsClick() {
    if (league_.LigaName.isEmpty()) {
        platform_.message(this, QStringLiteral("Сначала создайте или откройте таблицу"),
                          Platform::Buttons::Ok);
        return;
    }
    const bool hasResults = UsedSlots(league_.Results) > 0;
    if (UsedSlots(league_.Calendar) == 0 && !hasResults) {
        platform_.message(this, QStringLiteral("В календаре нет матчей"), Platform::Buttons::Ok);
        return;
    }
    IcsExportDialog dialog(hasResults, this);
    if (dialog.exec() != QDialog::Accepted) return;
    const QString path =
        ChooseSaveFile({QStringLiteral("Календарь iCalendar(*.ics)")}, 1, QStringLiteral(".ics"));
    if (path.isEmpty()) return;
    WriteCalendarIcs(league_, {dialog.withResults(), QDateTime::currentDateTimeUtc()}, path);
}
