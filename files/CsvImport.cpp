// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/CsvImport.h"

#include <QDate>
#include <QFile>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/Editing.h"
#include "league/LeagueError.h"
#include "league/Messages.h"
#include "league/Standings.h"
#include "league/TeamNames.h"

namespace tabloved {

namespace {

constexpr int kMaxListed = 10;

enum Column { kDate, kRound, kHome, kAway, kGoalsHome, kGoalsAway, kTime, kTech, kColumns };

struct ColumnNames {
    Column column;
    const char16_t* own;      // as the program's export names it
    const char16_t* english;  // as English results files name it
};

const std::array<ColumnNames, kColumns> kColumnNames = {{
    {kDate, u"Дата", u"Date"},
    {kRound, u"Тур", u"Round"},
    {kHome, u"Хозяева", u"HomeTeam"},
    {kAway, u"Гости", u"AwayTeam"},
    {kGoalsHome, u"Голы хозяев", u"FTHG"},
    {kGoalsAway, u"Голы гостей", u"FTAG"},
    {kTime, u"Время", u"Time"},
    {kTech, u"Тех.", u"Tech"},
}};

// A number of at most three digits within [low, 255], else nothing.
std::optional<int> SmallNumber(const QString& text, int low) {
    const QString digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 3) return std::nullopt;
    for (const QChar c : digits)
        if (c < u'0' || c > u'9') return std::nullopt;
    const int value = digits.toInt();
    if (value < low || value > 255) return std::nullopt;
    return value;
}

// The column of each field the importer reads, -1 when the header lacks it.
std::array<int, kColumns> HeaderColumns(const QStringList& header) {
    std::array<int, kColumns> at;
    at.fill(-1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed().toLower();
        for (const ColumnNames& column : kColumnNames) {
            const bool named = name == QString::fromUtf16(column.own).toLower() ||
                               name == QString::fromUtf16(column.english).toLower();
            if (named && at[column.column] < 0) at[column.column] = static_cast<int>(i);
        }
    }
    return at;
}

QString ColumnTitle(Column column) {
    return QStringLiteral("«%1» или «%2»")
        .arg(QString::fromUtf16(kColumnNames[column].own),
             QString::fromUtf16(kColumnNames[column].english));
}

struct Row {
    int line = 0;
    QDate day;
    TMatch match;
};

// What makes a row the same result as one in the league: the day, the teams,
// the score and its technical mark (the round may have been worked out
// differently).
using ResultKey = std::tuple<qint64, int, int, int, int, TechMark>;
ResultKey KeyOf(const QDate& day, const TMatch& match) {
    return {day.toJulianDay(), match.dom, match.gos, match.goals_dom, match.goals_gos, match.tech};
}

// A technical mark as the export writes it («+:−») or typed with the ASCII
// minus («+:-»); an empty field is an ordinary result. Nothing for any other
// text.
std::optional<TechMark> MarkOf(const QString& field) {
    const QString text = field.trimmed();
    if (text.isEmpty()) return TechMark::None;
    for (const TechMark mark : {TechMark::HomeWin, TechMark::AwayWin, TechMark::BothLose})
        if (text == TechMarkText(mark) || text == TechMarkKey(mark)) return mark;
    return std::nullopt;
}

// Each team's matches already in the slots.
std::array<int, MaxTeams + 1> PlayedCounts(const MatchSlots& matches) {
    std::array<int, MaxTeams + 1> played{};
    for (const TMatch& match : matches) {
        if (!InUse(match)) continue;
        for (const int k : {int(match.dom), int(match.gos)})
            if (k <= MaxTeams) ++played[static_cast<size_t>(k)];
    }
    return played;
}

// Sets each result's round by the order of play: a team's next match is one
// more than its results so far (those in the league, then the earlier ones of
// the file, by date, then by line), and a result takes the later of its two
// teams' next rounds. A row whose round would pass 255 is a fault; returns
// whether there was none.
bool SetRoundsByOrder(std::vector<Row>& rows, std::array<int, MaxTeams + 1> played,
                      QStringList& faults) {
    std::vector<size_t> order(rows.size());
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&rows](size_t a, size_t b) {
        return rows[a].match.date < rows[b].match.date;
    });
    std::vector<size_t> tooLate;
    for (const size_t i : order) {
        TMatch& match = rows[i].match;
        const int round = std::max(played[match.dom], played[match.gos]) + 1;
        ++played[match.dom];
        ++played[match.gos];
        if (round > 255) {
            tooLate.push_back(i);
            continue;
        }
        match.tur = static_cast<uint8_t>(round);
    }
    for (const size_t i : tooLate)
        faults.append(LineFault(rows[i].line, QStringLiteral("тур по порядку игр больше 255")));
    return tooLate.empty();
}

// --- The steps of reading a file ------------------------------------------------

}  // namespace

std::optional<QString> ReadCsvText(QIODevice& device, CsvContent content, QString& refusal) {
    qint64 size = 0;
    const std::optional<QByteArray> bytes = ReadAllBytes(device, kMaxCsvBytes, size);
    if (!bytes) {
        refusal = CsvTooLargeMessage(size, content);
        return std::nullopt;
    }
    std::optional<QString> text = DecodeCsvText(*bytes);
    if (!text) refusal = CsvEncodingMessage(content);
    return text;
}

CsvTeams::CsvTeams(const League& league) : league_(league), names_(league) {}

int CsvTeams::find(const QString& name, QStringList& problems) {
    const int k = names_.findNamed(name);
    if (k != 0 || name.trimmed().isEmpty()) return k;
    const QString folded = FoldedTeamName(name);
    if (reported_.contains(folded)) return 0;
    reported_.append(folded);
    QString problem = QStringLiteral("неизвестная команда ") + QuotedValue(name.trimmed());
    if (const QString closest = ClosestTeamName(league_, name); !closest.isEmpty())
        problem += QStringLiteral(" (возможно, ") + QuotedValue(closest) + u')';
    problems.append(problem);
    return 0;
}

namespace {

// The rows a file holds, as the messages name them.
QString RowsWord(CsvContent content) {
    switch (content) {
        case CsvContent::Results:
            return QStringLiteral("результатов");
        case CsvContent::Fixtures:
            return QStringLiteral("матчей");
        case CsvContent::Squads:
            return QStringLiteral("игроков");
    }
    return {};
}

// How a file is laid out: its records, the header first, and where the
// header puts each column.
struct CsvLayout {
    std::vector<CsvRecord> records;
    std::array<int, kColumns> at;
    int needed = 0;  // the fields a row must have to reach every column
};

// The layout, the separator told by the first line that holds something;
// nothing, with the fault added, when there is no header or it lacks one of
// the columns needed. A row must reach the needed and the optional columns
// the header has.
std::optional<CsvLayout> ReadLayout(const QString& text, std::initializer_list<Column> needed,
                                    std::initializer_list<Column> optional, CsvContent content,
                                    QStringList& faults) {
    const qsizetype firstBreak = text.indexOf(u'\n');
    QString headerLine = firstBreak < 0 ? text : text.left(firstBreak);
    for (const QStringView candidate : QStringView(text).tokenize(u'\n'))
        if (!candidate.trimmed().isEmpty()) {
            headerLine = candidate.toString();
            break;
        }
    CsvLayout layout;
    layout.records = SplitCsvRecords(text, DetectSeparator(headerLine));
    if (layout.records.empty()) {
        faults.append(LineFault(1, QStringLiteral("в файле нет заголовка и ") + RowsWord(content)));
        return std::nullopt;
    }
    const CsvRecord& header = layout.records.front();
    layout.at = HeaderColumns(header.fields);
    QStringList missing;
    for (const Column column : needed)
        if (layout.at[column] < 0) missing.append(ColumnTitle(column));
    if (!missing.isEmpty()) {
        faults.append(LineFault(header.line, QStringLiteral("в заголовке нет столбца ") +
                                                 missing.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    for (const std::initializer_list<Column>& columns : {needed, optional})
        for (const Column column : columns)
            layout.needed = std::max(layout.needed, layout.at[column] + 1);
    return layout;
}

// The fault of a file with nothing after its header.
QString NoRowsFault(const CsvLayout& layout, CsvContent content) {
    return LineFault(layout.records.front().line,
                     QStringLiteral("после заголовка нет ") + RowsWord(content));
}

QString TooManyFault(int line, int free, CsvContent content) {
    return LineFault(line, QStringLiteral("%1 в файле больше, чем свободных мест в %2 (%3)")
                               .arg(RowsWord(content), content == CsvContent::Results
                                                           ? QStringLiteral("таблице")
                                                           : QStringLiteral("календаре"))
                               .arg(free));
}

// The rows are counted before they are read: a file with more than the
// league can ever hold is refused at once, naming the first row past the
// free slots. A smaller one may repeat the league's matches, so its new rows
// are counted against the free slots once read (NewRowsFit).
bool RowsCanFit(const CsvLayout& layout, int free, CsvContent content, QStringList& faults) {
    if (layout.records.size() - 1 <= static_cast<size_t>(MaxMatches)) return true;
    faults.append(TooManyFault(layout.records[static_cast<size_t>(free) + 1].line, free, content));
    return false;
}

bool NewRowsFit(const std::vector<Row>& rows, int free, CsvContent content, QStringList& faults) {
    if (rows.size() <= static_cast<size_t>(free)) return true;
    faults.append(TooManyFault(rows[static_cast<size_t>(free)].line, free, content));
    return false;
}

// The fields every match row has: its date and time, its round when the file
// has rounds, its two teams. Each fault found is added to the problems.
Row ReadMatchFields(const CsvLayout& layout, const CsvRecord& record, CsvTeams& teams,
                    QStringList& problems) {
    const QStringList& f = record.fields;
    const std::array<int, kColumns>& at = layout.at;
    Row row;
    row.line = record.line;
    TMatch& match = row.match;

    const QDate date = ParseCsvDate(f[at[kDate]]);
    const QTime time = at[kTime] >= 0 ? ParseCsvTime(f[at[kTime]]) : QTime(0, 0);
    if (!date.isValid())
        problems.append(QStringLiteral("неверная дата ") + QuotedValue(f[at[kDate]]));
    else if (!time.isValid())
        problems.append(QStringLiteral("неверное время ") + QuotedValue(f[at[kTime]]));
    else
        match.date = ToDateValue(date, time);
    row.day = date;

    if (at[kRound] >= 0) {
        if (const auto round = SmallNumber(f[at[kRound]], 1))
            match.tur = static_cast<uint8_t>(*round);
        else
            problems.append(QStringLiteral("тур не число от 1 до 255: ") +
                            QuotedValue(f[at[kRound]]));
    }

    bool teamsKnown = true;
    for (const Column column : {kHome, kAway}) {
        const QString& name = f[at[column]];
        const int k = teams.find(name, problems);
        (column == kHome ? match.dom : match.gos) = static_cast<uint8_t>(k);
        if (k != 0) continue;
        teamsKnown = false;
        if (name.trimmed().isEmpty())
            problems.append(column == kHome ? QStringLiteral("не названы хозяева")
                                            : QStringLiteral("не названы гости"));
    }
    if (teamsKnown && match.dom == match.gos)
        problems.append(QStringLiteral("хозяева и гости — одна команда ") +
                        QuotedValue(f[at[kHome]].trimmed()));
    return row;
}

// A row too short for the header's columns: the fault, else empty.
QString ShortRowFault(const CsvLayout& layout, const CsvRecord& record) {
    if (record.fields.size() >= layout.needed) return {};
    return LineFault(
        record.line,
        QStringLiteral("мало полей: %1 из %2").arg(record.fields.size()).arg(layout.needed));
}

// The fault of a row: its line and every problem found in it.
QString RowFault(const CsvRecord& record, const QStringList& problems) {
    return LineFault(record.line, problems.join(QStringLiteral("; ")));
}

// One result: the match's fields, then the score. Nothing, with the fault
// added, when the row is faulty.
// Every row after the header, read by readRow (nothing for a row with a
// fault); a file of a header alone is a fault of its own.
template <typename ReadRow>
std::vector<Row> ReadRows(const CsvLayout& layout, CsvContent content, QStringList& faults,
                          ReadRow readRow) {
    std::vector<Row> rows;
    for (size_t r = 1; r < layout.records.size(); ++r)
        if (std::optional<Row> row = readRow(layout.records[r])) rows.push_back(*row);
    if (layout.records.size() == 1) faults.append(NoRowsFault(layout, content));
    return rows;
}

// The technical mark of a result row, when the file has the column: a
// walkover gets the score it counts as, and the goals the row gives, if any,
// must be that score. Returns whether the row is a walkover; an unknown mark
// or another score is a problem of the row.
bool ReadMark(const CsvLayout& layout, const QStringList& f, TMatch& match, QStringList& problems) {
    const int at = layout.at[kTech];
    if (at < 0) return false;
    const std::optional<TechMark> mark = MarkOf(f[at]);
    if (!mark) {
        problems.append(QStringLiteral("неизвестная отметка технического результата ") +
                        QuotedValue(f[at].trimmed()));
        return false;
    }
    if (*mark == TechMark::None) return false;
    const StoredScore counted = TechScore(*mark);
    const QString home = f[layout.at[kGoalsHome]].trimmed();
    const QString away = f[layout.at[kGoalsAway]].trimmed();
    const bool given = !home.isEmpty() || !away.isEmpty();
    if (given && (SmallNumber(home, 0) != counted.dom || SmallNumber(away, 0) != counted.gos))
        problems.append(
            QStringLiteral("технический результат %1 записан со счётом %2:%3, а не %4:%5")
                .arg(QuotedValue(TechMarkText(*mark)), ValueInMessage(home), ValueInMessage(away))
                .arg(counted.dom)
                .arg(counted.gos));
    match.goals_dom = counted.dom;
    match.goals_gos = counted.gos;
    match.tech = *mark;
    return true;
}

std::optional<Row> ReadResultRow(const CsvLayout& layout, const CsvRecord& record, CsvTeams& teams,
                                 QStringList& faults) {
    if (const QString fault = ShortRowFault(layout, record); !fault.isEmpty()) {
        faults.append(fault);
        return std::nullopt;
    }
    QStringList problems;
    Row row = ReadMatchFields(layout, record, teams, problems);
    const QStringList& f = record.fields;
    // A walkover's goals are the score it counts as; an ordinary result's are read.
    const bool walkover = ReadMark(layout, f, row.match, problems);
    for (const Column column : {kGoalsHome, kGoalsAway}) {
        if (walkover) break;
        if (const auto goals = SmallNumber(f[layout.at[column]], 0))
            (column == kGoalsHome ? row.match.goals_dom : row.match.goals_gos) =
                static_cast<uint8_t>(*goals);
        else
            problems.append((column == kGoalsHome ? QStringLiteral("голы хозяев")
                                                  : QStringLiteral("голы гостей")) +
                            QStringLiteral(" не число от 0 до 255: ") +
                            QuotedValue(f[layout.at[column]]));
    }
    if (!problems.isEmpty()) {
        faults.append(RowFault(record, problems));
        return std::nullopt;
    }
    return row;
}

// The new rows read so far, as the table will hold them, so that each row
// gets the checks of entering a result by hand (a batch, which keeps the
// pairs played as it goes, not looked for in the slots again per row); the results the league
// holds, which a row may repeat (it is then left out, not checked); and the
// line of each new pair.
struct ResultPlan {
    ResultBatch planned;
    std::set<ResultKey> held;
    std::map<std::pair<int, int>, int> lineOf;
    int known = 0;
    // Some row was refused because its ordered pair has already been played.
    bool playedAgain = false;
};

ResultPlan PlanOf(const League& league) {
    ResultPlan plan{ResultBatch(league), {}, {}};
    for (const TMatch& match : league.Results)
        if (InUse(match)) plan.held.insert(KeyOf(DayOfDateValue(match.date), match));
    return plan;
}

// A row as «Ввести» takes a result. Without a round column the rounds are
// set by the order of play once every row is read, so the plan's round is
// only one that passes.
ResultInput EnteredAs(const TMatch& match) {
    return {match.dom,
            match.gos,
            NumberText(std::max<int>(match.tur, 1)),
            NumberText(match.goals_dom),
            NumberText(match.goals_gos),
            match.date,
            match.tech};
}

// The checks of entering a result by hand, for a new row of two known teams:
// the problem, a pair played again named with its match and where it was
// played; empty when it passes. A result that passes joins the plan.
QString PlanResult(const League& league, const Row& row, ResultPlan& plan) {
    const TMatch& match = row.match;
    const ResultInput input = EnteredAs(match);
    const std::pair<int, int> pair{match.dom, match.gos};
    const QString warning = plan.planned.Check(input);
    if (warning.isEmpty() && plan.lineOf.try_emplace(pair, row.line).second) {
        // Once the plan is full nothing more is stored: a row past the free
        // slots (the file is refused for it once read) holds its pair as
        // played by its line alone.
        plan.planned.Add(input);
        return {};
    }
    const QString teams = QStringLiteral("матч %1 - %2: ")
                              .arg(QuotedValue(league.Teams[match.dom].name.trimmed()),
                                   QuotedValue(league.Teams[match.gos].name.trimmed()));
    if (const auto earlier = plan.lineOf.find(pair); earlier != plan.lineOf.end()) {
        plan.playedAgain = true;
        return teams + QStringLiteral("Данный матч уже сыгран в строке %1").arg(earlier->second);
    }
    for (const TMatch& result : league.Results)
        if (InUse(result) && result.dom == match.dom && result.gos == match.gos) {
            plan.playedAgain = true;
            return teams + QStringLiteral("Данный матч уже сыгран (%1 тур, %2)")
                               .arg(result.tur)
                               .arg(ScoreOrMark(result));
        }
    return warning;
}

// A row read whole: left out when it is a result the league holds (the same
// day, teams and score), so a file imported twice adds nothing twice; else
// checked as a new result. Nothing, with the fault added, when it is refused.
std::optional<Row> PlanRow(const League& league, Row row, ResultPlan& plan, QStringList& faults) {
    const TMatch& match = row.match;
    // A team already reported unknown on an earlier row leaves this one without it.
    if (match.dom == 0 || match.gos == 0) return row;
    if (plan.held.count(KeyOf(row.day, match)) != 0) {
        ++plan.known;
        return std::nullopt;
    }
    if (const QString problem = PlanResult(league, row, plan); !problem.isEmpty()) {
        faults.append(LineFault(row.line, problem));
        return std::nullopt;
    }
    return row;
}

// The fixtures read so far, as the calendar will hold them, so that each row
// gets the checks of adding a fixture by hand; and the line of each pair.
struct FixturePlan {
    League planned;
    std::map<std::pair<int, int>, int> lineOf;
};

// True when the row fills a goal column: it is a result, not a fixture.
bool HasGoals(const CsvLayout& layout, const CsvRecord& record) {
    for (const Column column : {kGoalsHome, kGoalsAway}) {
        const int at = layout.at[column];
        if (at >= 0 && at < record.fields.size() && !record.fields[at].trimmed().isEmpty())
            return true;
    }
    return false;
}

// The checks of adding a fixture by hand, for a fixture of two known teams:
// the problem, empty when it passes. A fixture that passes joins the plan.
QString PlanFixture(const League& league, const Row& row, FixturePlan& plan) {
    const TMatch& match = row.match;
    const FixtureInput input{match.dom, match.gos, QString::number(match.tur), match.date};
    const QString warning = CheckFixture(plan.planned, input);
    const std::pair<int, int> pair{match.dom, match.gos};
    if (warning.isEmpty()) {
        AddFixture(plan.planned, input);
        plan.lineOf[pair] = row.line;
        return {};
    }
    const QString teams = QuotedValue(league.Teams[match.dom].name.trimmed()) +
                          QStringLiteral(" - ") +
                          QuotedValue(league.Teams[match.gos].name.trimmed());
    if (const auto earlier = plan.lineOf.find(pair); earlier != plan.lineOf.end())
        return QStringLiteral("матч %1 уже есть в строке %2").arg(teams).arg(earlier->second);
    if (HasPair(league.Calendar, match.dom, match.gos))
        return QStringLiteral("матч %1 уже внесён в календарь").arg(teams);
    return warning;
}

// One fixture: the match's fields without a score, then the checks of adding
// a fixture by hand. Nothing, with the fault added, when the row is faulty.
std::optional<Row> ReadFixtureRow(const League& league, const CsvLayout& layout,
                                  const CsvRecord& record, CsvTeams& teams, FixturePlan& plan,
                                  QStringList& faults) {
    if (const QString fault = ShortRowFault(layout, record); !fault.isEmpty()) {
        faults.append(fault);
        return std::nullopt;
    }
    QStringList problems;
    const Row row = ReadMatchFields(layout, record, teams, problems);
    if (HasGoals(layout, record))
        problems.append(QStringLiteral("есть голы: это результат, а не матч календаря"));
    const TMatch& match = row.match;
    if (match.dom != 0 && match.gos != 0 && match.dom != match.gos)
        if (const QString problem = PlanFixture(league, row, plan); !problem.isEmpty())
            problems.append(problem);
    if (!problems.isEmpty()) {
        faults.append(RowFault(record, problems));
        return std::nullopt;
    }
    return row;
}

}  // namespace

CsvImport ReadResultsCsv(const League& league, QIODevice& device) {
    CsvImport result;
    constexpr CsvContent kResults = CsvContent::Results;
    const std::optional<QString> text = ReadCsvText(device, kResults, result.refusal);
    if (!text) return result;
    const std::optional<CsvLayout> layout =
        ReadLayout(*text, {kDate, kHome, kAway, kGoalsHome, kGoalsAway}, {kRound, kTime, kTech},
                   kResults, result.faults);
    if (!layout) return result;
    const int free = MaxMatches - UsedSlots(league.Results);
    if (!RowsCanFit(*layout, free, kResults, result.faults)) return result;

    CsvTeams teams(league);
    ResultPlan plan = PlanOf(league);
    std::vector<Row> rows = ReadRows(*layout, kResults, result.faults, [&](const auto& record) {
        std::optional<Row> row = ReadResultRow(*layout, record, teams, result.faults);
        if (!row) return row;
        return PlanRow(league, *row, plan, result.faults);
    });
    result.playedAgain = plan.playedAgain;
    if (!result.faults.isEmpty()) return result;

    result.known = plan.known;
    if (!NewRowsFit(rows, free, kResults, result.faults)) return result;
    if (layout->at[kRound] < 0 &&
        !SetRoundsByOrder(rows, PlayedCounts(league.Results), result.faults))
        return result;
    for (const Row& row : rows) result.results.push_back(row.match);
    return result;
}

CsvImport ReadResultsCsv(const League& league, const QString& path) {
    QFile file(path);
    OpenForReading(file);
    return ReadResultsCsv(league, file);
}

CsvFixtures ReadFixturesCsv(const League& league, QIODevice& device) {
    CsvFixtures result;
    constexpr CsvContent kFixtures = CsvContent::Fixtures;
    const std::optional<QString> text = ReadCsvText(device, kFixtures, result.refusal);
    if (!text) return result;
    const std::optional<CsvLayout> layout =
        ReadLayout(*text, {kDate, kHome, kAway}, {kRound, kTime}, kFixtures, result.faults);
    if (!layout) return result;
    const int free = MaxMatches - UsedSlots(league.Calendar);
    if (!RowsCanFit(*layout, free, kFixtures, result.faults)) return result;

    CsvTeams teams(league);
    FixturePlan plan{league, {}};
    std::vector<Row> rows = ReadRows(*layout, kFixtures, result.faults, [&](const auto& record) {
        return ReadFixtureRow(league, *layout, record, teams, plan, result.faults);
    });
    if (!result.faults.isEmpty()) return result;

    if (!NewRowsFit(rows, free, kFixtures, result.faults)) return result;
    if (layout->at[kRound] < 0 &&
        !SetRoundsByOrder(rows, PlayedCounts(league.Calendar), result.faults))
        return result;
    for (const Row& row : rows) result.fixtures.push_back(row.match);
    return result;
}

CsvFixtures ReadFixturesCsv(const League& league, const QString& path) {
    QFile file(path);
    OpenForReading(file);
    return ReadFixturesCsv(league, file);
}

QString ImportFaultMessage(const QStringList& faults, CsvContent content) {
    QStringList lines;
    switch (content) {
        case CsvContent::Results:
            lines.append(QStringLiteral("Результаты не импортированы. Ошибки в файле:"));
            break;
        case CsvContent::Fixtures:
            lines.append(QStringLiteral("Календарь не импортирован. Ошибки в файле:"));
            break;
        case CsvContent::Squads:
            lines.append(QStringLiteral("Составы не импортированы. Ошибки в файле:"));
            break;
    }
    lines += FirstLines(faults, kMaxListed);
    return lines.join(u'\r');
}

QString ImportFaultMessage(const CsvImport& read) {
    QString message = ImportFaultMessage(read.faults);
    if (read.playedAgain)
        message += QStringLiteral(
            "\rСчёт сыгранного матча исправляется в группе «Редакция результиатов матчей» "
            "на вкладке «Редактор таблиц».");
    return message;
}

QString ImportDoneMessage(int count, CsvContent content) {
    switch (content) {
        case CsvContent::Results:
            return QStringLiteral("Импортировано результатов: %1").arg(count);
        case CsvContent::Fixtures:
            return QStringLiteral("Импортировано матчей календаря: %1").arg(count);
        case CsvContent::Squads:
            return QStringLiteral("Импортировано игроков: %1").arg(count);
    }
    return {};
}

QString CsvTooLargeMessage(qint64 bytes, CsvContent content) {
    // Megabytes to a tenth, rounded up, so that a file just past the limit
    // does not read as the limit itself.
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const double tenths = std::ceil(static_cast<double>(bytes) * 10 / kMegabyte);
    QString size = QString::number(tenths / 10, 'f', 1).replace(u'.', u',');
    if (size.endsWith(QStringLiteral(",0"))) size.chop(2);
    const QString what = content == CsvContent::Results ? QStringLiteral("результатов")
                         : content == CsvContent::Fixtures ? QStringLiteral("календаря")
                                                           : QStringLiteral("составов");
    return QStringLiteral("Файл слишком велик для %1 одной лиги (%2 МБ).").arg(what, size);
}

QString CsvEncodingMessage(CsvContent content) {
    const QString what = content == CsvContent::Results ? QStringLiteral("результаты читаются")
                         : content == CsvContent::Fixtures ? QStringLiteral("календарь читается")
                                                           : QStringLiteral("составы читаются");
    return QStringLiteral("Текст файла не прочитан: ") + what +
           QStringLiteral(
               " из файлов в кодировках UTF-8, Windows-1251 и UTF-16 с меткой порядка "
               "байтов (BOM).");
}

QString ImportKnownMessage(int known, int others) {
    const QString held =
        QStringLiteral("%1 %2 из файла уже есть в лиге.")
            .arg(known)
            .arg(RussianPlural(known, QStringLiteral("результат"), QStringLiteral("результата"),
                               QStringLiteral("результатов")));
    if (others == 0) return held;
    return held + QStringLiteral(" Импортировать остальные %1?").arg(others);
}

namespace {

std::vector<int> AddImported(MatchSlots& matchSlots, const std::vector<TMatch>& matches) {
    std::vector<int> filled;
    int slot = 0;
    for (const TMatch& match : matches) {
        // The slots below the one just filled are in use: the lowest free
        // slot is looked for above it, so the slots are filled in one pass.
        slot = FirstFreeSlot(matchSlots, slot + 1);
        if (slot == 0) break;
        matchSlots[slot] = match;
        filled.push_back(slot);
    }
    return filled;
}

}  // namespace

std::vector<int> AddImportedResults(League& league, const std::vector<TMatch>& results) {
    return AddImported(league.Results, results);
}

std::vector<int> AddImportedFixtures(League& league, const std::vector<TMatch>& fixtures) {
    return AddImported(league.Calendar, fixtures);
}

}  // namespace tabloved
