#include "MatchLine.h"

#include "FileChecks.h"
#include "TableFile.h"
#include "league/Convert.h"

namespace {

// Stores the fields of a result body met in `match`, but hands the two team
// numbers whole to storeTeam(field, number), field 3 home and 4 away.
template <typename StoreTeam>
void ScanMatch(QStringView body, const DateForm& dates, TMatch& match, StoreTeam storeTeam) {
    constexpr int kMatchFields = 6;
    ScanFields(body, kMatchFields, [&](int field, QStringView text) {
        if (field == 1) {
            match.date = dates.read(text);
            return;
        }
        const int32_t number = StrToInt(text);
        switch (field) {
            case 2:
                match.tur = Low8(number);
                break;
            case 3:
            case 4:
                storeTeam(field, number);
                break;
            case 5:
                match.goals_dom = Low8(number);
                break;
            case 6:
                match.goals_gos = Low8(number);
                break;
        }
    });
}

}  // namespace

MatchLine ReadMatchLine(QStringView body, int line, const DateForm& dates) {
    MatchLine read;
    read.line = line;
    ScanMatch(body, dates, read.match,
              [&read](int field, int32_t team) { (field == 3 ? read.dom : read.gos) = team; });
    return read;
}

TMatch CheckedMatch(const MatchLine& read, int teamCount, const std::function<bool(int)>& inUse) {
    CheckMatchTeams(read.dom, read.gos, read.line, teamCount, inUse);
    TMatch match = read.match;
    match.dom = Low8(read.dom);
    match.gos = Low8(read.gos);
    return match;
}

QString ResultLine(const TMatch& match) {
    return u'!' + MatchToLine(match) + u',';
}

void LineToMatch(QStringView body, TMatch& match) {
    ScanMatch(body, DateForm::Current(), match, [&match](int field, int32_t team) {
        (field == 3 ? match.dom : match.gos) = Low8(team);
    });
}
