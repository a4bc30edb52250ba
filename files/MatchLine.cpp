#include "MatchLine.h"

#include "FileChecks.h"
#include "TableFile.h"
#include "TextLines.h"
#include "league/Convert.h"

namespace {

// A field as a number: the plain digits every written field holds are read
// here, anything else as StrToInt reads it (and refuses it).
int32_t Number(QStringView text) {
    constexpr qsizetype kSafeDigits = 9;
    if (text.isEmpty() || text.size() > kSafeDigits) return StrToInt(text);
    int32_t value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') return StrToInt(text);
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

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
        const int32_t number = Number(text);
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

// The fast path of ReadMatchLineFast: false, with `read` half filled, for a
// line not in the written form.
bool ReadWrittenMatch(QStringView body, const DateForm& dates, MatchLine& read) {
    const char16_t* at = body.utf16();
    const char16_t* const end = at + body.size();
    const char16_t* comma = at;
    while (comma != end && *comma != u',') ++comma;
    if (comma == end) return false;
    const std::optional<double> date = dates.readWritten(QStringView(at, comma));
    if (!date) return false;
    // Nine digits always fit, as in Number().
    constexpr std::ptrdiff_t kSafeDigits = 9;
    int32_t numbers[5];
    at = comma + 1;
    for (int32_t& number : numbers) {
        const char16_t* const start = at;
        int32_t value = 0;
        while (at != end && *at >= u'0' && *at <= u'9' && at - start < kSafeDigits) {
            value = value * 10 + (*at - u'0');
            ++at;
        }
        if (at == start || at == end || *at != u',') return false;
        number = value;
        ++at;
    }
    read.match.date = *date;
    read.match.tur = Low8(numbers[0]);
    read.dom = numbers[1];
    read.gos = numbers[2];
    read.match.goals_dom = Low8(numbers[3]);
    read.match.goals_gos = Low8(numbers[4]);
    return true;
}

}  // namespace

MatchLine ReadMatchLineFast(QStringView body, int line, const DateForm& dates) {
    MatchLine read;
    read.line = line;
    if (ReadWrittenMatch(body, dates, read)) return read;
    return ReadMatchLine(body, line, dates);
}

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

void AppendMatchFields(QString& out, const TMatch& match, const DateForm& dates) {
    dates.append(out, match.date);
    for (const int number : {match.tur, match.dom, match.gos, match.goals_dom, match.goals_gos}) {
        out += u',';
        AppendNumber(out, number);
    }
}

void AppendResultLine(QString& out, const TMatch& match, const DateForm& dates) {
    out += u'!';
    AppendMatchFields(out, match, dates);
    out += u',';
    out += kLineBreak;
}

QString MatchToLine(const TMatch& match) {
    QString line;
    AppendMatchFields(line, match, DateForm::Current());
    return line;
}

void LineToMatch(QStringView body, TMatch& match) {
    ScanMatch(body, DateForm::Current(), match, [&match](int field, int32_t team) {
        (field == 3 ? match.dom : match.gos) = Low8(team);
    });
}
