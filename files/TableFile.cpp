#include "files/TableFile.h"

#include <optional>
#include <vector>

#include "files/FileChecks.h"
#include "files/TextLines.h"
#include "league/Convert.h"
#include "league/DateValue.h"

namespace {

constexpr int kTeamFields = 8;
constexpr int kMatchFields = 6;
constexpr qsizetype kTeamBodyLimit = 255;

// Hands each comma-ended field of the body to store(number, text), numbers
// from 1 up to `count`; text after the last comma is dropped. The fields are
// views into the body: only the texts kept are copied.
template <typename Store>
void ScanFields(QStringView body, int count, Store store) {
    int field = 1;
    qsizetype start = 0;
    for (qsizetype i = 0; i < body.size() && field <= count; ++i) {
        if (body[i] != u',') continue;
        store(field, body.sliced(start, i - start));
        ++field;
        start = i + 1;
    }
}

uint8_t ToByte(QStringView text) {
    return Low8(StrToInt(text));
}
uint16_t ToWord(QStringView text) {
    return Low16(StrToInt(text));
}

// A whole table file, read and checked, not yet in the league.
struct TableContents {
    std::optional<QString> ligaName;
    std::vector<TTeam> teams;
    std::vector<TMatch> results;
};

TableContents ParseTable(const QStringList& lines) {
    TableContents table;
    std::vector<int> resultLines;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        const int number = static_cast<int>(i + 1);
        if (line.isEmpty()) continue;
        const QStringView body = QStringView(line).sliced(1);
        if (line[0] == u'>') {
            table.ligaName = body.toString();
        } else if (line[0] == u'~') {
            if (std::ssize(table.teams) == MaxTeams) throw TooManyTeams(number);
            TTeam team;
            LineToTeam(body, team);
            team.place = static_cast<uint8_t>(table.teams.size() + 1);
            table.teams.push_back(team);
        } else if (line[0] == u'!') {
            if (std::ssize(table.results) == MaxMatches) throw TooManyMatches(number);
            TMatch match;
            LineToMatch(body, match);
            table.results.push_back(match);
            resultLines.push_back(number);
        }
    }
    // Team numbers are known only once every team line has been seen.
    const int teamCount = static_cast<int>(table.teams.size());
    for (size_t j = 0; j < table.results.size(); ++j)
        CheckMatchTeams(table.results[j], resultLines[j], teamCount, [](int) { return true; });
    return table;
}

void Replace(League& league, const TableContents& table) {
    league.Teams = TeamSlots{};
    for (size_t k = 0; k < table.teams.size(); ++k)
        league.Teams[static_cast<int>(k + 1)] = table.teams[k];
    ClearResults(league);
    for (size_t m = 0; m < table.results.size(); ++m)
        league.Results[static_cast<int>(m + 1)] = table.results[m];
    league.TeamCount = static_cast<uint16_t>(table.teams.size());
    if (table.ligaName) league.LigaName = *table.ligaName;
}

QStringList TableLines(const League& league) {
    QStringList lines;
    lines.append(u'>' + league.LigaName);
    // Every team in use is written, named or not, so that the team numbers
    // of the result lines still hold when the file is read back.
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k])) lines.append(u'~' + TeamToLine(league.Teams[k]));
    for (const TMatch& match : league.Results)
        if (match.dom != 0) lines.append(u'!' + MatchToLine(match) + u',');
    return lines;
}

}  // namespace

QString TeamToLine(const TTeam& team) {
    return QStringList{team.name,
                       QString::number(team.base_win),
                       QString::number(team.base_dr),
                       QString::number(team.base_lost),
                       QString::number(team.base_winball),
                       QString::number(team.base_lostball),
                       team.city,
                       team.country,
                       QString()}
        .join(u',');
}

QString MatchToLine(const TMatch& match) {
    return QStringList{DateToStr(match.date),
                       QString::number(match.tur),
                       QString::number(match.dom),
                       QString::number(match.gos),
                       QString::number(match.goals_dom),
                       QString::number(match.goals_gos)}
        .join(u',');
}

void LineToTeam(QStringView body, TTeam& team) {
    ScanFields(body.left(kTeamBodyLimit), kTeamFields, [&team](int field, QStringView text) {
        switch (field) {
            case 1:
                team.name = text.left(MaxTextLength).toString();
                break;
            case 2:
                team.base_win = ToByte(text);
                break;
            case 3:
                team.base_dr = ToByte(text);
                break;
            case 4:
                team.base_lost = ToByte(text);
                break;
            case 5:
                team.base_winball = ToWord(text);
                break;
            case 6:
                team.base_lostball = ToWord(text);
                break;
            case 7:
                team.city = text.left(MaxTextLength).toString();
                break;
            case 8:
                team.country = text.left(MaxTextLength).toString();
                break;
        }
    });
}

void LineToMatch(QStringView body, TMatch& match) {
    ScanFields(body, kMatchFields, [&match](int field, QStringView text) {
        switch (field) {
            case 1:
                match.date = StrToDate(text);
                break;
            case 2:
                match.tur = ToByte(text);
                break;
            case 3:
                match.dom = ToByte(text);
                break;
            case 4:
                match.gos = ToByte(text);
                break;
            case 5:
                match.goals_dom = ToByte(text);
                break;
            case 6:
                match.goals_gos = ToByte(text);
                break;
        }
    });
}

void SaveTable(const League& league, QIODevice& device) {
    WriteLines(device, TableLines(league));
}

void SaveTable(League& league, const QString& path) {
    WriteLines(path, TableLines(league));
    league.TableFile = path;
}

void LoadTable(League& league, QIODevice& device) {
    Replace(league, ParseTable(ReadLines(device)));
}

void LoadTable(League& league, const QString& path) {
    Replace(league, ParseTable(ReadLines(path)));
    league.TableFile = path;
}
