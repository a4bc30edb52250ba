// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CsvExport.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "files/FileReplace.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/Players.h"
#include "league/Standings.h"

namespace tabloved {

namespace {

// Each field is quoted on its own before joining, so a semicolon inside a name can't be mistaken
// for a separator.
QString Record(const QStringList& fields) {
    QStringList written;
    written.reserve(fields.size());
    for (const QString& field : fields) written.append(CsvField(field));
    return written.join(u';');
}

// A figure as the grid shows it, with the ASCII minus: a spreadsheet takes
// the grid's Unicode minus (U+2212) for text, not for a negative number.
QString Figure(QString text) {
    // Figures go through here and not through FormulaSafe, which would put an apostrophe before -5
    // and turn the number into text.
    return text.replace(QChar(0x2212), u'-');
}

}  // namespace

// Quotes inside the text are doubled before the outer pair is added: a;b"c becomes "a;b""c". Text
// without a separator, quote or line break is returned unchanged.
QString CsvField(const QString& text) {
    const bool quoted =
        text.contains(u';') || text.contains(u'"') || text.contains(u'\n') || text.contains(u'\r');
    if (!quoted) return text;
    QString doubled = text;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

// Spreadsheets may run text with such a first character as a formula, so a name like =1+1 is
// written as '=1+1. Call it before CsvField: once a field is quoted its first character is the
// quote, and this test would miss it. The empty check must stay first, as front() needs a
// character.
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
    // Stable, so teams with an equal place keep their slot order and the same league exports the
    // same way each time.
    std::stable_sort(teams.begin(), teams.end(),
                     [](const TTeam* a, const TTeam* b) { return a->place < b->place; });
    for (const TTeam* team : teams) {
        const GridRow cells = TeamRowCells(*team);
        // The order must follow the header's eleven columns. City and country are not among the
        // grid's cells, so they go in between cells[1] and cells[2].
        lines.append(Record({Figure(cells[0]), FormulaSafe(cells[1]), FormulaSafe(team->city),
                             FormulaSafe(team->country), Figure(cells[2]), Figure(cells[3]),
                             Figure(cells[4]), Figure(cells[5]), Figure(cells[6]), Figure(cells[7]),
                             Figure(cells[8])}));
    }
    return lines;
}

QStringList ResultsCsvLines(const League& league) {
    // Each team's field worked out once, not once a match: a full league's
    // results are written in one go (the page target of bench/run.sh). The
    // other fields are digits and dashes, which CsvField leaves as they are.
    std::array<QString, MaxTeams + 1> names;
    for (int k = 1; k <= MaxTeams; ++k) names[k] = CsvField(FormulaSafe(league.Teams[k].name));
    const auto name = [&names](int k) -> const QString& {
        // names[0] is never filled, so a team number above MaxTeams gives an empty field instead
        // of an index past the array.
        return k <= MaxTeams ? names[k] : names[0];
    };
    // The column of technical marks only when there is one: a league without
    // them exports as it always did.
    const bool anyTech = std::any_of(
        league.Results.begin(), league.Results.end(),
        [](const TMatch& match) { return InUse(match) && match.tech != TechMark::None; });
    // The extra heading and the extra field of each row hang on the same flag, so the rows always
    // have as many columns as the header.
    QStringList lines = {QStringLiteral("Дата;Тур;Хозяева;Гости;Голы хозяев;Голы гостей") +
                         (anyTech ? QStringLiteral(";Тех.") : QString())};
    lines.reserve(UsedSlots(league.Results) + 1);
    for (const TMatch& match : league.Results) {
        if (!InUse(match)) continue;
        int year = 0, month = 0, day = 0;
        // Written year first, so the dates also sort correctly as text. An invalid date makes
        // getDate set all three parts to zero.
        DayOfDateValue(match.date).getDate(&year, &month, &day);
        QString line;
        line.reserve(40 + name(match.dom).size() + name(match.gos).size());
        AppendNumber(line, year, 4);
        line += u'-';
        AppendNumber(line, month, 2);
        line += u'-';
        AppendNumber(line, day, 2);
        line += u';';
        AppendNumber(line, match.tur);
        line += u';';
        line += name(match.dom);
        line += u';';
        line += name(match.gos);
        line += u';';
        AppendNumber(line, match.goals_dom);
        line += u';';
        AppendNumber(line, match.goals_gos);
        if (anyTech) {
            // The separator is written for ordinary matches too, leaving their last field empty
            // rather than missing.
            line += u';';
            if (match.tech != TechMark::None) line += TechMarkText(match.tech);
        }
        lines.append(std::move(line));
    }
    return lines;
}

namespace {

QString EventKindText(EventKind kind) {
    switch (kind) {
        case EventKind::Goal:
            return QStringLiteral("гол");
        case EventKind::Penalty:
            return QStringLiteral("пенальти");
        case EventKind::OwnGoal:
            return QStringLiteral("автогол");
        case EventKind::Yellow:
            return QStringLiteral("ЖК");
        // Red leaves the switch for the return below, which gives the function a value on every
        // path. A new EventKind without its own case would be exported as a red card too.
        case EventKind::Red:
            break;
    }
    return QStringLiteral("КК");
}

}  // namespace

QStringList EventsCsvLines(const League& league) {
    QStringList lines = {QStringLiteral("Результат;Дата;Тур;Команда;Игрок;Событие;Минута")};
    // Each result's events together, in slot order; the results file's rows
    // are the slots in use, which are always 1 ... n.
    std::vector<std::vector<const MatchEvent*>> byResult(MaxMatches + 1);
    // Events whose result number lies outside 1 to MaxMatches are left out, which also keeps the
    // index within byResult. The vector has one element more than MaxMatches so that slot numbers
    // index it directly.
    for (const MatchEvent& event : league.People.events)
        if (event.result >= 1 && event.result <= MaxMatches)
            byResult[event.result].push_back(&event);
    for (int k = 1; k <= MaxMatches; ++k) {
        const TMatch& match = league.Results[k];
        // Events that point at a free slot are not exported.
        if (!InUse(match)) continue;
        for (const MatchEvent* event : byResult[static_cast<size_t>(k)]) {
            const Player* player = PlayerById(league.People, event->player);
            // An event whose player can't be found still gets its row, with team and name empty.
            const int team = player ? player->team : 0;
            const QString name = player ? player->name : QString();
            QString line;
            AppendNumber(line, k);
            line += u';';
            line += DayOfDateValue(match.date).toString(u"yyyy-MM-dd");
            line += u';';
            AppendNumber(line, match.tur);
            line += u';';
            // This is the player's own team, so the row of an own goal names the side of the
            // player who scored it, not the side it counted for.
            line += CsvField(
                FormulaSafe(team >= 1 && team <= MaxTeams ? league.Teams[team].name : QString()));
            line += u';';
            line += CsvField(FormulaSafe(name));
            line += u';';
            line += EventKindText(event->kind);
            line += u';';
            // Minute 0 stands for no minute and leaves the last field empty.
            if (event->minute != 0) AppendNumber(line, event->minute);
            lines.append(std::move(line));
        }
    }
    return lines;
}

// The three leading bytes are the UTF-8 byte order mark, by which spreadsheets recognise the
// encoding; without it Cyrillic may be read in a local code page. Every line ends in CRLF, the
// last one too.
QByteArray CsvBytes(const QStringList& lines) {
    qsizetype size = 0;
    // Two more units per line for its CRLF, so the reserved size is exact and the text never
    // regrows.
    for (const QString& line : lines) size += line.size() + 2;
    QString text;
    text.reserve(size);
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

void WriteEventsCsv(const League& league, QIODevice& device) {
    WriteAll(device, CsvBytes(EventsCsvLines(league)));
}

// The path overloads build the complete bytes first and hand them over in one piece, so an
// exception while formatting comes before ReplaceFile is called.
void WriteTableCsv(const League& league, const QString& path) {
    ReplaceFile(path, CsvBytes(TableCsvLines(league)));
}

void WriteResultsCsv(const League& league, const QString& path) {
    ReplaceFile(path, CsvBytes(ResultsCsvLines(league)));
}

void WriteEventsCsv(const League& league, const QString& path) {
    ReplaceFile(path, CsvBytes(EventsCsvLines(league)));
}

}  // namespace tabloved
