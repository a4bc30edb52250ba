// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CsvExport.h"

#include <algorithm>
#include <vector>

#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

QString Record(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) written.append(CsvField(field));
    return written.join(u';');
}

}  // namespace

QString CsvField(const QString& text) {
    const bool quoted =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted) return text;
    QString doubled = text;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

QString FormulaSafe(const QString& text) {
    static const QString kFormulaStarts = QStringLiteral("=+-@\t\r");
    if (text.isEmpty() || !kFormulaStarts.contains(text.front())) return text;
    return u'\'' + text;
}

QStringList TableCsvLines(const League& league) {
    QStringList lines = {
        QStringLiteral("Место;Команда;Город;Страна;И;В;Н;П;Забито;Пропущено;Очки")};
    std::vector<const TTeam*> teams;
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) teams.push_back(&league.Teams[k]);
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TTeam* a, const TTeam* b) { return a->place < b->place; });
    for (const TTeam* team : teams) {
        const GridRow cells = TeamRowCells(*team);
        lines.append(Record({cells[0], FormulaSafe(cells[1]), FormulaSafe(team->city),
                             FormulaSafe(team->country), cells[2], cells[3], cells[4], cells[5],
                             cells[6], cells[7], cells[8]}));
    }
    return lines;
}

QStringList ResultsCsvLines(const League& league) {
    QStringList lines = {QStringLiteral("Дата;Тур;Хозяева;Гости;Голы хозяев;Голы гостей")};
    for (const TMatch& match : league.Results) {
        if (!InUse(match)) continue;
        const auto name = [&league](int k) {
            return k <= MaxTeams ? FormulaSafe(league.Teams[k].name) : QString();
        };
        lines.append(Record({DayOfDateValue(match.date).toString(u"yyyy-MM-dd"),
                             QString::number(match.tur), name(match.dom), name(match.gos),
                             QString::number(match.goals_dom), QString::number(match.goals_gos)}));
    }
    return lines;
}

QByteArray CsvBytes(const QStringList& lines) {
    QString text;
    for (const QString& line : lines) {
        text += line;
        text += QLatin1String("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
}

void WriteTableCsv(const League& league, QIODevice& device) {
    WriteAll(device, CsvBytes(TableCsvLines(league)));
}

void WriteResultsCsv(const League& league, QIODevice& device) {
    WriteAll(device, CsvBytes(ResultsCsvLines(league)));
}

void WriteTableCsv(const League& league, const QString& path) {
    ReplaceFile(path, CsvBytes(TableCsvLines(league)));
}

void WriteResultsCsv(const League& league, const QString& path) {
    ReplaceFile(path, CsvBytes(ResultsCsvLines(league)));
}

}  // namespace tabloved
