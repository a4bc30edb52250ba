// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TableFile.h"

#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "files/Cp1251.h"
#include "files/FileChecks.h"
#include "files/FileReplace.h"
#include "files/MatchLine.h"
#include "files/PlayersLines.h"
#include "files/RulesLines.h"
#include "files/TextLines.h"
#include "league/Convert.h"
#include "league/DateValue.h"

namespace tabloved {

namespace {

constexpr int kTeamFields = 8;

uint8_t ToByte(QStringView text) {
    return Low8(StrToInt(text));
}
uint16_t ToWord(QStringView text) {
    return Low16(StrToInt(text));
}

// A text field of a team, at most MaxTextLength long. A text the same as
// the one in `before` shares its characters (a league's teams mostly share a
// country and often a city) instead of allocating its own copy.
void StoreText(QString& out, QStringView text, const QString* before) {
    text = text.left(MaxTextLength);
    if (before != nullptr && *before == text)
        out = *before;
    else
        out = text.toString();
}

// Parses a team body into the eight stored fields of the record, the counts
// through byte(field, text) and the goals through word(field, text). The
// city and country may share the texts of the team `before`, when given.
template <typename Byte, typename Word>
void ScanTeam(QStringView body, TTeam& team, Byte byte, Word word, const TTeam* before = nullptr) {
    ScanFields(body.left(kTeamBodyLimit), kTeamFields, [&](int field, QStringView text) {
        switch (field) {
            case 1:
                team.name = text.left(MaxTextLength).toString();
                break;
            case 2:
                team.base_win = byte(field, text);
                break;
            case 3:
                team.base_dr = byte(field, text);
                break;
            case 4:
                team.base_lost = byte(field, text);
                break;
            case 5:
                team.base_winball = word(field, text);
                break;
            case 6:
                team.base_lostball = word(field, text);
                break;
            case 7:
                StoreText(team.city, text, before ? &before->city : nullptr);
                break;
            case 8:
                StoreText(team.country, text, before ? &before->country : nullptr);
                break;
        }
    });
}

// The label of a team's number field in the window, as a refusal names it.
QStringView TeamFieldName(int field) {
    switch (field) {
        case 2:
            return u"Победы";
        case 3:
            return u"Ничьи";
        case 4:
            return u"Поражения";
        case 5:
            return u"Забито мячей";
        default:
            return u"Пропущено мячей";
    }
}

// A team line of a file: as LineToTeam reads it, but a number outside its
// field is refused, naming the line, instead of wrapping. `before` is the
// team of the line before, if any.
void ReadTeamLine(QStringView body, int line, TTeam& team, const TTeam* before) {
    ScanTeam(
        body, team,
        [line](int field, QStringView text) {
            const int32_t value = Converted(line, [text] { return StrToInt(text); });
            return static_cast<uint8_t>(InRange(value, 255, line, TeamFieldName(field)));
        },
        [line](int field, QStringView text) {
            const int32_t value = Converted(line, [text] { return StrToInt(text); });
            return static_cast<uint16_t>(InRange(value, 65535, line, TeamFieldName(field)));
        },
        before);
}

// A whole table file, read and checked, not yet in the league.
struct TableContents {
    std::optional<QString> ligaName;
    std::vector<TTeam> teams;
    // The result lines in order, their teams checked; each becomes its
    // league slot only in Replace, so that no copy is made in between.
    std::vector<MatchLine> results;
    Regulations rules;
    std::vector<Deduction> deductions;
    Players people;
};

TableContents ParseTable(const QString& text) {
    TableContents table;
    const DateForm& dates = DateForm::Current();
    std::vector<MatchLine>& results = table.results;
    // Grown once, not line by line (the reader's speed target).
    results.reserve(MaxMatches);
    table.teams.reserve(MaxTeams);
    WrittenFormMatchReader writtenForm(dates);
    RulesLinesReader rules;
    TimeLinesReader times;
    PlayersLinesReader players(results);
    const auto written = [&](const char16_t* at, const char16_t* end, int number) {
        if (*at == kRulesMarker) return players.readWritten(at, end, number);
        if (*at != u'!' || std::ssize(results) == MaxMatches)
            return static_cast<const char16_t*>(nullptr);
        // Read straight into its place: a copy of a just-written line stalls.
        const char16_t* next = writtenForm.read(at + 1, end, number, results.emplace_back());
        if (!next) results.pop_back();
        return next;
    };
    ForEachLine(text, written, [&](QStringView line, int number) {
        if (line.isEmpty()) return;
        const QStringView body = line.sliced(1);
        if (line[0] == u'>') {
            table.ligaName = body.toString();
        } else if (line[0] == u'~') {
            if (std::ssize(table.teams) == MaxTeams) throw TooManyTeams(number);
            if (body.size() > kTeamBodyLimit) throw TeamLineTooLong(number);
            const TTeam* before = table.teams.empty() ? nullptr : &table.teams.back();
            // Grown within its reserve: `before` stays where it is.
            TTeam& team = table.teams.emplace_back();
            ReadTeamLine(body, number, team, before);
            team.place = static_cast<uint8_t>(table.teams.size());
        } else if (line[0] == u'!') {
            if (std::ssize(results) == MaxMatches) throw TooManyMatches(number);
            results.push_back(ReadMatchLine(body, number, dates));
        } else if (line[0] == kRulesMarker) {
            if (!players.read(body, number) && !times.read(body, number)) rules.read(body, number);
        }
    });
    if (table.teams.empty()) throw NoTeams();
    // Team numbers are known only once every team line has been seen.
    const int teamCount = static_cast<int>(table.teams.size());
    for (const MatchLine& result : results)
        CheckMatchLine(result, teamCount, [](int) { return true; });
    rules.finish(teamCount);
    players.finish(teamCount, results);
    // Only a file with technical results needs the scores listed.
    if (!rules.techLines().empty()) {
        std::vector<StoredScore> scores;
        scores.reserve(results.size());
        for (const MatchLine& result : results)
            scores.push_back({result.match.goals_dom, result.match.goals_gos});
        rules.finishTech(scores);
    }
    for (const TechLine& line : rules.techLines())
        results[static_cast<size_t>(line.result - 1)].match.tech = line.mark;
    times.finish(static_cast<int>(results.size()));
    for (const TimeLine& line : times.lines()) {
        double& date = results[static_cast<size_t>(line.match - 1)].match.date;
        date = ToDateValue(DayOfDateValue(date), line.time);
    }
    table.rules = rules.rules();
    table.deductions = rules.deductions();
    table.people = players.take();
    return table;
}

void Replace(League& league, TableContents&& table) {
    // The teams are moved, not copied: no text is shared, then let go.
    for (int k = 1; k <= MaxTeams; ++k) {
        const auto index = static_cast<size_t>(k - 1);
        league.Teams[k] = index < table.teams.size() ? std::move(table.teams[index]) : TTeam{};
    }
    ClearResults(league);
    for (size_t m = 0; m < table.results.size(); ++m)
        StoreMatch(table.results[m], league.Results[static_cast<int>(m + 1)]);
    league.TeamCount = static_cast<uint16_t>(table.teams.size());
    if (table.ligaName) league.LigaName = std::move(*table.ligaName);
    league.Rules = std::move(table.rules);
    league.Deductions = std::move(table.deductions);
    league.People = std::move(table.people);
}

// A comma follows the last field too, because LineToTeam stores a field only once its comma is
// met. A team "A" with zero figures, city "B" and country "C" becomes "A,0,0,0,0,0,B,C,".
void AppendTeam(QString& out, const TTeam& team) {
    const auto field = [&out](const auto& value) {
        // Text is added as it is, while the byte and word figures go through AppendNumber to come
        // out as decimal digits.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, QString>)
            out += value;
        else
            AppendNumber(out, value);
        out += u',';
    };
    field(team.name);
    field(team.base_win);
    field(team.base_dr);
    field(team.base_lost);
    field(team.base_winball);
    field(team.base_lostball);
    field(team.city);
    field(team.country);
}

// The whole file as one text, formatted straight into it.
QString TableText(const League& league) {
    ResultLineWriter lines(DateForm::Current());
    QString text;
    text.reserve(league.LigaName.size() + 200 * MaxTeams + 32 * UsedSlots(league.Results));
    text += u'>';
    text += league.LigaName;
    text += kLineBreak;
    // Every team in use is written, named or not, so that the team numbers
    // of the result lines still hold when the file is read back.
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        text += u'~';
        AppendTeam(text, league.Teams[k]);
        text += kLineBreak;
    }
    std::vector<TechMark> marks;
    for (const TMatch& match : league.Results) {
        if (!InUse(match)) continue;
        lines.append(text, match);
        if (match.tech != TechMark::None) marks.resize(UsedSlots(league.Results));
    }
    AppendRulesLines(text, league.Rules, league.Deductions);
    if (!marks.empty()) {
        int k = 0;
        for (const TMatch& match : league.Results)
            if (InUse(match)) marks[static_cast<size_t>(k++)] = match.tech;
        AppendTechLines(text, marks);
    }
    AppendTimeLines(text, league.Results);
    return text;
}

// The whole file's bytes: the text above encoded, then the players' lines
// written as bytes straight after it (the save's speed target).
QByteArray TableBytes(const League& league) {
    QByteArray bytes = ToCodePage(TableText(league));
    AppendPlayersBytes(bytes, league);
    return bytes;
}

}  // namespace

QString TeamToLine(const TTeam& team) {
    QString line;
    AppendTeam(line, team);
    return line;
}

void LineToTeam(QStringView body, TTeam& team) {
    ScanTeam(
        body, team, [](int, QStringView text) { return ToByte(text); },
        [](int, QStringView text) { return ToWord(text); });
}

void SaveTable(const League& league, QIODevice& device) {
    WriteAll(device, TableBytes(league));
}

void SaveTable(League& league, const QString& path) {
    ReplaceFile(path, TableBytes(league));
    league.TableFile = path;
}

FileEncoding LoadTable(League& league, QIODevice& device) {
    const FileText read = ReadTextOrUtf8(device);
    Replace(league, ParseTable(read.text));
    return read.encoding;
}

namespace {

FileEncoding LoadTableFile(League& league, const QString& path, FileFingerprint* read) {
    const FileText text = DecodeTextOrUtf8(ReadFingerprinted(path, read));
    Replace(league, ParseTable(text.text));
    league.TableFile = path;
    return text.encoding;
}

}  // namespace

FileEncoding LoadTable(League& league, const QString& path) {
    return LoadTableFile(league, path, nullptr);
}

FileEncoding LoadTable(League& league, const QString& path, FileFingerprint& read) {
    return LoadTableFile(league, path, &read);
}

}  // namespace tabloved
