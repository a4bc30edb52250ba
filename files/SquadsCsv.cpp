// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/SquadsCsv.h"

#include <QFile>
#include <array>
#include <map>
#include <optional>
#include <utility>

#include "files/Cp1251.h"
#include "files/CsvExport.h"
#include "files/CsvImport.h"
#include "files/CsvText.h"
#include "files/FileReplace.h"
#include "files/TextLines.h"
#include "league/Messages.h"
#include "league/Squads.h"
#include "league/TeamNames.h"

namespace tabloved {

namespace {

// Turns a CSV text into checked new players and a league's squads back into CSV lines. Reading
// finds the header's columns, then takes each row through the team lookup and the field parsers
// into a plan, a copy of the league that grows with every accepted row. The league itself changes
// only when the caller passes the players read to AddImportedPlayers. Writing guards names against
// being taken for formulas, and reading a player's name undoes that guard, so the two directions
// must change together.
enum Column { kTeam, kName, kNumber, kColumns };

struct ColumnNames {
    const char16_t* own;      // as the export names it
    const char16_t* english;  // as English files name it
};

// Indexed by Column, so the rows must stay in the enum's order.
const std::array<ColumnNames, kColumns> kColumnNames = {{
    {u"Команда", u"Team"},
    {u"Игрок", u"Player"},
    {u"Номер", u"Number"},
}};

QString ColumnTitle(Column column) {
    return QStringLiteral("«%1» или «%2»")
        .arg(QString::fromUtf16(kColumnNames[column].own),
             QString::fromUtf16(kColumnNames[column].english));
}

// The column of each field, -1 when the header lacks it.
std::array<int, kColumns> HeaderColumns(const QStringList& header) {
    std::array<int, kColumns> at;
    at.fill(-1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed().toLower();
        for (int c = 0; c < kColumns; ++c) {
            const bool named = name == QString::fromUtf16(kColumnNames[c].own).toLower() ||
                               name == QString::fromUtf16(kColumnNames[c].english).toLower();
            // The first match wins when a header names a column twice. The header
            // "Player;Номер;TEAM" gives {2, 0, 1}, as positions are stored by Column and not by
            // field.
            if (named && at[c] < 0) at[c] = static_cast<int>(i);
        }
    }
    return at;
}

// The name as the export wrote it, without the apostrophe it puts before a
// name a spreadsheet would take for a formula (FormulaSafe).
QString NameWritten(const QString& field) {
    const QString name = field.trimmed();
    static const QString kFormulaStarts = QStringLiteral("=+-@");
    // The apostrophe goes only when a formula sign follows it: "'=Ivan" becomes "=Ivan", while
    // "'Neil" keeps its own. The size check comes first so that name[1] exists.
    if (name.size() > 1 && name.front() == u'\'' && kFormulaStarts.contains(name[1]))
        return name.mid(1);
    return name;
}

// The number field: empty for none, else 1 … 99.
std::optional<uint8_t> NumberWritten(const QString& field) {
    const QString digits = field.trimmed();
    if (digits.isEmpty()) return uint8_t{0};
    // Bounding the length before the conversion keeps toInt from overflowing. "07" passes as 7,
    // "007" is refused.
    if (digits.size() > 2) return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int number = digits.toInt();
    // A written "0" is refused although 0 is the stored value for no number; only an empty field
    // gives that.
    if (number < 1 || number > MaxPlayerNumber) return std::nullopt;
    return static_cast<uint8_t>(number);
}

// The squads as they will be with the rows read so far, so that each row gets
// the checks of adding a player by hand, and the line of each new player.
struct SquadPlan {
    // A copy of the league, so that players can be added while checking without touching the real
    // one.
    League planned;
    std::map<std::pair<int, QString>, int> lineOf;  // (team, folded name)
};

// A row's problem with its player, empty when he joins the plan; `known`
// when the team already has him with this number (the row is then left out).
QString PlanPlayer(const League& league, const Player& player, int line, SquadPlan& plan,
                   bool& known) {
    const std::pair<int, QString> key{player.team, FoldedTeamName(player.name)};
    if (const auto earlier = plan.lineOf.find(key); earlier != plan.lineOf.end())
        return QStringLiteral("игрок %1 уже есть в строке %2")
            .arg(QuotedValue(player.name.trimmed()))
            .arg(earlier->second);
    // Searches the league as it was before the import, not the plan, so only players held already
    // count as known. The same name with a different number falls through to CheckPlayer.
    for (const Player& held : league.People.squad)
        if (held.team == player.team && FoldedTeamName(held.name) == key.second &&
            held.number == player.number) {
            known = true;
            return {};
        }
    if (const QString warning = CheckPlayer(plan.planned, player); !warning.isEmpty())
        return warning;
    // Plan and line are recorded only after every check has passed, so a refused row does not make
    // a later one a duplicate.
    AddPlayer(plan.planned.People, player);
    plan.lineOf.emplace(key, line);
    return {};
}

}  // namespace

CsvSquads ReadSquadsCsv(const League& league, QIODevice& device) {
    CsvSquads result;
    constexpr CsvContent kSquads = CsvContent::Squads;
    // No text means the whole file was turned down, with the reason left in result.refusal.
    const std::optional<QString> text = ReadCsvText(device, kSquads, result.refusal);
    if (!text) return result;
    const qsizetype firstBreak = text->indexOf(u'\n');
    QString headerLine = firstBreak < 0 ? *text : text->left(firstBreak);
    // The separator is judged from the first line that is not blank, as blank lines before the
    // header hold none. The text's first line stays as the fallback when every line is blank.
    for (const QStringView candidate : QStringView(*text).tokenize(u'\n'))
        if (!candidate.trimmed().isEmpty()) {
            headerLine = candidate.toString();
            break;
        }
    const std::vector<CsvRecord> records = SplitCsvRecords(*text, DetectSeparator(headerLine));
    if (records.empty()) {
        result.faults.append(LineFault(1, QStringLiteral("в файле нет заголовка и игроков")));
        return result;
    }
    const std::array<int, kColumns> at = HeaderColumns(records.front().fields);
    QStringList missing;
    // The number column is optional; only team and name must be there.
    for (const Column column : {kTeam, kName})
        if (at[column] < 0) missing.append(ColumnTitle(column));
    if (!missing.isEmpty()) {
        result.faults.append(LineFault(
            records.front().line,
            QStringLiteral("в заголовке нет столбца ") + missing.join(QStringLiteral(", "))));
        return result;
    }
    if (records.size() == 1) {
        result.faults.append(
            LineFault(records.front().line, QStringLiteral("после заголовка нет игроков")));
        return result;
    }
    // The fewest fields a row needs to reach the rightmost column in use. Columns at {2, 0, -1}
    // need 3; a missing column adds nothing, and ignored columns further right may be absent from
    // a row. Past this check the f[at[...]] lookups stay in range.
    int needed = 0;
    for (const int column : at) needed = std::max(needed, column + 1);

    CsvTeams teams(league);
    SquadPlan plan{league, {}};
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const QStringList& f = record.fields;
        if (f.size() < needed) {
            result.faults.append(LineFault(
                record.line, QStringLiteral("мало полей: %1 из %2").arg(f.size()).arg(needed)));
            continue;
        }
        // Collects everything wrong with the row, so that one fault can list several problems for
        // its line.
        QStringList problems;
        Player player;
        player.team = static_cast<uint8_t>(teams.find(f[at[kTeam]], problems));
        if (player.team == 0 && f[at[kTeam]].trimmed().isEmpty())
            problems.append(QStringLiteral("не названа команда"));
        player.name = NameWritten(f[at[kName]]);
        if (!FitsCodePage(player.name))
            problems.append(QStringLiteral("в имени %1 есть знаки, которых нет в кодировке "
                                           "Windows-1251")
                                .arg(QuotedValue(player.name)));
        // Without a number column the player keeps the number a new Player starts with.
        if (at[kNumber] >= 0) {
            if (const std::optional<uint8_t> number = NumberWritten(f[at[kNumber]]))
                player.number = *number;
            else
                problems.append(QStringLiteral("номер не число от 1 до %1: ").arg(MaxPlayerNumber) +
                                QuotedValue(f[at[kNumber]]));
        }
        bool known = false;
        // A team already reported unknown on an earlier row leaves this one
        // without it: the file is refused for that row.
        if (problems.isEmpty() && player.team != 0)
            if (const QString problem = PlanPlayer(league, player, record.line, plan, known);
                !problem.isEmpty())
                problems.append(problem);
        // A faulty row does not end the loop, so one pass reports the faults of all rows.
        if (!problems.isEmpty()) {
            result.faults.append(LineFault(record.line, problems.join(QStringLiteral("; "))));
            continue;
        }
        if (known)
            ++result.known;
        else
            result.players.push_back(player);
    }
    // All or nothing: one fault drops the good rows as well. The count of known players is left as
    // it stands.
    if (!result.faults.isEmpty()) result.players.clear();
    return result;
}

CsvSquads ReadSquadsCsv(const League& league, const QString& path) {
    QFile file(path);
    OpenForReading(file);
    return ReadSquadsCsv(league, file);
}

// The noun must agree with the count in Russian, hence three forms: 1 игрок, 2 игрока, 5 игроков.
QString SquadsKnownMessage(int known, int others) {
    const QString held =
        QStringLiteral("%1 %2 из файла уже есть в составах.")
            .arg(known)
            .arg(RussianPlural(known, QStringLiteral("игрок"), QStringLiteral("игрока"),
                               QStringLiteral("игроков")));
    if (others == 0) return held;
    return held + QStringLiteral(" Импортировать остальных %1?").arg(others);
}

// Nothing is checked again here, so the players should come from a read against this same league
// with no change in between.
void AddImportedPlayers(League& league, const std::vector<Player>& players) {
    for (const Player& player : players) AddPlayer(league.People, player);
}

QStringList SquadsCsvLines(const League& league) {
    QStringList lines = {QStringLiteral("Команда;Игрок;Номер")};
    for (int k = 1; k <= LastTeam(league); ++k) {
        // Slots not in use are skipped, and a team without players leaves no row, so it does not
        // appear in the file.
        if (!InUse(league.Teams[k])) continue;
        const QString team = CsvField(FormulaSafe(league.Teams[k].name));
        for (const uint16_t id : TeamSquad(league.People, k)) {
            const Player& player = *PlayerById(league.People, id);
            // The guard against formulas goes on before the CSV quoting, so it ends up inside the
            // quotes. Number 0 is written as an empty field, which NumberWritten reads back as 0.
            lines.append(team + u';' + CsvField(FormulaSafe(player.name)) + u';' +
                         (player.number == 0 ? QString() : QString::number(player.number)));
        }
    }
    return lines;
}

void WriteSquadsCsv(const League& league, QIODevice& device) {
    WriteAll(device, CsvBytes(SquadsCsvLines(league)));
}

void WriteSquadsCsv(const League& league, const QString& path) {
    // The bytes are complete before ReplaceFile is called, so a failure while building them leaves
    // the old file alone.
    ReplaceFile(path, CsvBytes(SquadsCsvLines(league)));
}

}  // namespace tabloved
