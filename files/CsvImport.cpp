#include "files/CsvImport.h"

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTime>
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numeric>
#include <optional>
#include <set>
#include <tuple>

#include "files/Cp1251.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/LeagueError.h"
#include "league/RoundRobin.h"

namespace tabloved {

namespace {

constexpr int kMaxListed = 10;
constexpr int kQuoteLength = 60;

enum Column { kDate, kRound, kHome, kAway, kGoalsHome, kGoalsAway, kTime, kColumns };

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
}};

// The value as a message quotes it: at most 60 characters, then «…».
QString Quoted(const QString& value) {
    // A quoted field may hold line breaks; the message keeps one line per fault.
    QString flat = value;
    for (QChar& c : flat)
        if (c.unicode() < 0x20) c = u' ';
    const QString shown =
        flat.size() > kQuoteLength ? flat.left(kQuoteLength) + QStringLiteral("…") : flat;
    return QStringLiteral("«") + shown + QStringLiteral("»");
}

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

int EditDistance(const QString& a, const QString& b) {
    std::vector<int> row(static_cast<size_t>(b.size()) + 1);
    std::iota(row.begin(), row.end(), 0);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int above = row[static_cast<size_t>(j)];
            const int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            row[static_cast<size_t>(j)] =
                std::min({above + 1, row[static_cast<size_t>(j - 1)] + 1, diagonal + cost});
            diagonal = above;
        }
    }
    return row.back();
}

// True when each word of the short form begins a word of the full name, in
// order ("Man United" and "Manchester United").
bool Abbreviates(const QString& shortForm, const QString& fullName) {
    const QStringList shortWords = shortForm.split(u' ', Qt::SkipEmptyParts);
    const QStringList fullWords = fullName.split(u' ', Qt::SkipEmptyParts);
    if (shortWords.isEmpty()) return false;
    qsizetype at = 0;
    for (const QString& word : shortWords) {
        while (at < fullWords.size() && !fullWords[at].startsWith(word)) ++at;
        if (at == fullWords.size()) return false;
        ++at;
    }
    return true;
}

QString Folded(const QString& name) {
    return name.trimmed().toLower();
}

// The team in use whose name is the given one (case and surrounding spaces
// aside), or 0.
int FindTeam(const League& league, const QString& name) {
    const QString wanted = Folded(name);
    for (int k = 1; k <= LastTeam(league); ++k)
        if (InUse(league.Teams[k]) && Folded(league.Teams[k].name) == wanted) return k;
    return 0;
}

// The team a file names: by its name as written, else by the name without
// one leading apostrophe, which the export puts before a name a spreadsheet
// would take for a formula.
int FindNamedTeam(const League& league, const QString& name) {
    if (const int k = FindTeam(league, name)) return k;
    const QString trimmed = name.trimmed();
    return trimmed.startsWith(u'\'') ? FindTeam(league, trimmed.mid(1)) : 0;
}

QTime ParseTime(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return QTime(0, 0);
    for (const QString& format : {QStringLiteral("H:mm"), QStringLiteral("H:mm:ss")}) {
        const QTime time = QTime::fromString(trimmed, format);
        if (time.isValid()) return time;
    }
    return {};
}

// The column of each field the importer reads, -1 when the header lacks it.
std::array<int, kColumns> HeaderColumns(const QStringList& header) {
    std::array<int, kColumns> at;
    at.fill(-1);
    for (qsizetype i = 0; i < header.size(); ++i) {
        const QString name = Folded(header[i]);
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

// What makes a row the same result as one in the league: the day, the teams
// and the score (the round may have been worked out differently).
using ResultKey = std::tuple<qint64, int, int, int, int>;
ResultKey KeyOf(const QDate& day, const TMatch& match) {
    return {day.toJulianDay(), match.dom, match.gos, match.goals_dom, match.goals_gos};
}

// Each team's results already in the league.
std::array<int, MaxTeams + 1> PlayedCounts(const League& league) {
    std::array<int, MaxTeams + 1> played{};
    for (const TMatch& match : league.Results) {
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
        faults.append(QStringLiteral("Строка %1: тур по порядку игр больше 255").arg(rows[i].line));
    return tooLate.empty();
}

}  // namespace

std::optional<QString> DecodeCsvText(const QByteArray& bytes) {
    QString text;
    bool broken = false;
    // Spreadsheets save «Unicode text» as UTF-16 with its byte order mark.
    const bool littleEndian = bytes.startsWith("\xFF\xFE");
    if (littleEndian || bytes.startsWith("\xFE\xFF")) {
        QStringDecoder utf16(littleEndian ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE);
        text = utf16.decode(bytes);
        broken = utf16.hasError() || bytes.size() % 2 != 0;
    } else {
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            QStringDecoder codePage("windows-1251");
            text = codePage.decode(bytes);
            broken = codePage.hasError();
        }
    }
    // No text file of results holds a NUL: UTF-16 without its mark, UTF-32
    // and pictures do.
    if (broken || text.contains(QChar(u'\0'))) return std::nullopt;
    return text;
}

QChar DetectSeparator(const QString& headerLine) {
    QChar best = u';';
    qsizetype most = 0;
    for (const QChar candidate : {QChar(u';'), QChar(u'\t'), QChar(u',')}) {
        const qsizetype count = headerLine.count(candidate);
        if (count > most) {
            most = count;
            best = candidate;
        }
    }
    return best;
}

std::vector<CsvRecord> SplitCsvRecords(const QString& text, QChar separator) {
    std::vector<CsvRecord> records;
    CsvRecord record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool hasContent = false;  // the record holds something but blanks
    int line = 1;
    record.line = 1;
    const auto endRecord = [&]() {
        record.fields.append(field);
        // A line of bare separators, as spreadsheets leave at the end, is blank too.
        const bool blank = std::all_of(record.fields.cbegin(), record.fields.cend(),
                                       [](const QString& f) { return f.trimmed().isEmpty(); });
        if (hasContent && !blank) records.push_back(record);
        record = CsvRecord{};
        record.line = line;
        field.clear();
        hasContent = false;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const bool lineBreak = c == u'\n' || c == u'\r';
        if (lineBreak && c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        if (quoted) {
            if (c == u'"') {
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else if (lineBreak) {
                field += u'\n';
                ++line;
            } else {
                field += c;
            }
            continue;
        }
        if (lineBreak) {
            ++line;
            endRecord();
        } else if (c == separator) {
            record.fields.append(field);
            field.clear();
            hasContent = true;
        } else if (c == u'"' && field.trimmed().isEmpty()) {
            field.clear();
            quoted = true;
            hasContent = true;
        } else {
            field += c;
            if (!c.isSpace()) hasContent = true;
        }
    }
    endRecord();
    return records;
}

QDate ParseCsvDate(const QString& text) {
    const QString trimmed = text.trimmed();
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("d.M.yyyy"), QStringLiteral("d/M/yyyy")}) {
        const QDate date = QDate::fromString(trimmed, format);
        if (date.isValid()) return date;
    }
    static const QRegularExpression shortYear(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d\\d)$"));
    const QRegularExpressionMatch match = shortYear.match(trimmed);
    if (!match.hasMatch()) return {};
    const int year = match.captured(3).toInt();
    return QDate(year < 70 ? 2000 + year : 1900 + year, match.captured(2).toInt(),
                 match.captured(1).toInt());
}

QString ClosestTeamName(const League& league, const QString& name) {
    const QString wanted = Folded(name).simplified();
    if (wanted.isEmpty()) return {};
    QString best;
    int bestDistance = 0;
    for (int k = 1; k <= LastTeam(league); ++k) {
        if (!InUse(league.Teams[k])) continue;
        const QString candidate = Folded(league.Teams[k].name).simplified();
        if (candidate.isEmpty()) continue;
        if (Abbreviates(wanted, candidate)) return league.Teams[k].name.trimmed();
        const int distance = EditDistance(wanted, candidate);
        // Close means a few slips: at most a third of the longer name.
        const qsizetype longer = std::max(wanted.size(), candidate.size());
        if (3 * distance > longer) continue;
        if (best.isEmpty() || distance < bestDistance) {
            best = league.Teams[k].name.trimmed();
            bestDistance = distance;
        }
    }
    return best;
}

namespace {

// --- The steps of reading a file ------------------------------------------------

// The file's text; nothing, with the refusal set, when it is too large or in
// no encoding that is read.
std::optional<QString> ReadCsvText(QIODevice& device, QString& refusal) {
    qint64 size = 0;
    const std::optional<QByteArray> bytes = ReadAllBytes(device, kMaxCsvBytes, size);
    if (!bytes) {
        refusal = CsvTooLargeMessage(size);
        return std::nullopt;
    }
    std::optional<QString> text = DecodeCsvText(*bytes);
    if (!text) refusal = CsvEncodingMessage();
    return text;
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
// the columns needed.
std::optional<CsvLayout> ReadLayout(const QString& text, std::initializer_list<Column> needed,
                                    QStringList& faults) {
    const qsizetype firstBreak = text.indexOf(u'\n');
    QString headerLine = firstBreak < 0 ? text : text.left(firstBreak);
    for (const QString& candidate : text.split(u'\n'))
        if (!candidate.trimmed().isEmpty()) {
            headerLine = candidate;
            break;
        }
    CsvLayout layout;
    layout.records = SplitCsvRecords(text, DetectSeparator(headerLine));
    if (layout.records.empty()) {
        faults.append(QStringLiteral("Строка 1: в файле нет заголовка и результатов"));
        return std::nullopt;
    }
    const CsvRecord& header = layout.records.front();
    layout.at = HeaderColumns(header.fields);
    QStringList missing;
    for (const Column column : needed)
        if (layout.at[column] < 0) missing.append(ColumnTitle(column));
    if (!missing.isEmpty()) {
        faults.append(QStringLiteral("Строка %1: в заголовке нет столбца %2")
                          .arg(header.line)
                          .arg(missing.join(QStringLiteral(", "))));
        return std::nullopt;
    }
    layout.needed = *std::max_element(layout.at.begin(), layout.at.end()) + 1;
    return layout;
}

// The fault of a file with nothing after its header.
QString NoRowsFault(const CsvLayout& layout) {
    return QStringLiteral("Строка %1: после заголовка нет результатов")
        .arg(layout.records.front().line);
}

QString TooManyFault(int line, int free) {
    return QStringLiteral(
               "Строка %1: результатов в файле больше, чем свободных мест в таблице (%2)")
        .arg(line)
        .arg(free);
}

// The rows are counted before they are read: a file with more than the
// league can ever hold is refused at once, naming the first row past the
// free slots. A smaller one may repeat the league's matches, so its new rows
// are counted against the free slots once read (NewRowsFit).
bool RowsCanFit(const CsvLayout& layout, int free, QStringList& faults) {
    if (layout.records.size() - 1 <= static_cast<size_t>(MaxMatches)) return true;
    faults.append(TooManyFault(layout.records[static_cast<size_t>(free) + 1].line, free));
    return false;
}

bool NewRowsFit(const std::vector<Row>& rows, int free, QStringList& faults) {
    if (rows.size() <= static_cast<size_t>(free)) return true;
    faults.append(TooManyFault(rows[static_cast<size_t>(free)].line, free));
    return false;
}

// Unknown team names, folded, so that each is listed once.
using ReportedTeams = QStringList;

// The fields every match row has: its date and time, its round when the file
// has rounds, its two teams. Each fault found is added to the problems.
Row ReadMatchFields(const League& league, const CsvLayout& layout, const CsvRecord& record,
                    ReportedTeams& reported, QStringList& problems) {
    const QStringList& f = record.fields;
    const std::array<int, kColumns>& at = layout.at;
    Row row;
    row.line = record.line;
    TMatch& match = row.match;

    const QDate date = ParseCsvDate(f[at[kDate]]);
    const QTime time = at[kTime] >= 0 ? ParseTime(f[at[kTime]]) : QTime(0, 0);
    if (!date.isValid())
        problems.append(QStringLiteral("неверная дата ") + Quoted(f[at[kDate]]));
    else if (!time.isValid())
        problems.append(QStringLiteral("неверное время ") + Quoted(f[at[kTime]]));
    else
        match.date = ToDateValue(QDateTime(date, time));
    row.day = date;

    if (at[kRound] >= 0) {
        if (const auto round = SmallNumber(f[at[kRound]], 1))
            match.tur = static_cast<uint8_t>(*round);
        else
            problems.append(QStringLiteral("тур не число от 1 до 255: ") + Quoted(f[at[kRound]]));
    }

    bool teamsKnown = true;
    for (const Column column : {kHome, kAway}) {
        const QString& name = f[at[column]];
        const int k = FindNamedTeam(league, name);
        (column == kHome ? match.dom : match.gos) = static_cast<uint8_t>(k);
        if (k != 0) continue;
        teamsKnown = false;
        if (name.trimmed().isEmpty()) {
            problems.append(column == kHome ? QStringLiteral("не названы хозяева")
                                            : QStringLiteral("не названы гости"));
            continue;
        }
        if (reported.contains(Folded(name))) continue;
        reported.append(Folded(name));
        QString problem = QStringLiteral("неизвестная команда ") + Quoted(name.trimmed());
        if (const QString closest = ClosestTeamName(league, name); !closest.isEmpty())
            problem += QStringLiteral(" (возможно, ") + Quoted(closest) + u')';
        problems.append(problem);
    }
    if (teamsKnown && match.dom == match.gos)
        problems.append(QStringLiteral("хозяева и гости — одна команда ") +
                        Quoted(f[at[kHome]].trimmed()));
    return row;
}

// A row too short for the header's columns: the fault, else empty.
QString ShortRowFault(const CsvLayout& layout, const CsvRecord& record) {
    if (record.fields.size() >= layout.needed) return {};
    return QStringLiteral("Строка %1: мало полей: %2 из %3")
        .arg(record.line)
        .arg(record.fields.size())
        .arg(layout.needed);
}

// The fault of a row: its line and every problem found in it.
QString RowFault(const CsvRecord& record, const QStringList& problems) {
    return QStringLiteral("Строка %1: ").arg(record.line) + problems.join(QStringLiteral("; "));
}

// One result: the match's fields, then the score. Nothing, with the fault
// added, when the row is faulty.
std::optional<Row> ReadResultRow(const League& league, const CsvLayout& layout,
                                 const CsvRecord& record, ReportedTeams& reported,
                                 QStringList& faults) {
    if (const QString fault = ShortRowFault(layout, record); !fault.isEmpty()) {
        faults.append(fault);
        return std::nullopt;
    }
    QStringList problems;
    Row row = ReadMatchFields(league, layout, record, reported, problems);
    const QStringList& f = record.fields;
    for (const Column column : {kGoalsHome, kGoalsAway}) {
        if (const auto goals = SmallNumber(f[layout.at[column]], 0))
            (column == kGoalsHome ? row.match.goals_dom : row.match.goals_gos) =
                static_cast<uint8_t>(*goals);
        else
            problems.append((column == kGoalsHome ? QStringLiteral("голы хозяев")
                                                  : QStringLiteral("голы гостей")) +
                            QStringLiteral(" не число от 0 до 255: ") +
                            Quoted(f[layout.at[column]]));
    }
    if (!problems.isEmpty()) {
        faults.append(RowFault(record, problems));
        return std::nullopt;
    }
    return row;
}

// The rows that are not a result the league already holds (the same day,
// teams and score), so a file imported twice adds nothing twice; `known`
// counts those left out.
std::vector<Row> LeaveOutHeldResults(const League& league, const std::vector<Row>& rows,
                                     int& known) {
    std::set<ResultKey> held;
    for (const TMatch& match : league.Results)
        if (InUse(match)) held.insert(KeyOf(FromDateValue(match.date).date(), match));
    std::vector<Row> fresh;
    for (const Row& row : rows) {
        if (held.count(KeyOf(row.day, row.match)) != 0)
            ++known;
        else
            fresh.push_back(row);
    }
    return fresh;
}

}  // namespace

CsvImport ReadResultsCsv(const League& league, QIODevice& device) {
    CsvImport result;
    const std::optional<QString> text = ReadCsvText(device, result.refusal);
    if (!text) return result;
    const std::optional<CsvLayout> layout =
        ReadLayout(*text, {kDate, kHome, kAway, kGoalsHome, kGoalsAway}, result.faults);
    if (!layout) return result;
    const int free = MaxMatches - UsedSlots(league.Results);
    if (!RowsCanFit(*layout, free, result.faults)) return result;

    ReportedTeams reported;
    std::vector<Row> rows;
    for (size_t r = 1; r < layout->records.size(); ++r)
        if (auto row = ReadResultRow(league, *layout, layout->records[r], reported, result.faults))
            rows.push_back(*row);
    if (layout->records.size() == 1) result.faults.append(NoRowsFault(*layout));
    if (!result.faults.isEmpty()) return result;

    std::vector<Row> fresh = LeaveOutHeldResults(league, rows, result.known);
    if (!NewRowsFit(fresh, free, result.faults)) return result;
    if (layout->at[kRound] < 0 && !SetRoundsByOrder(fresh, PlayedCounts(league), result.faults))
        return result;
    for (const Row& row : fresh) result.results.push_back(row.match);
    return result;
}

CsvImport ReadResultsCsv(const League& league, const QString& path) {
    QFile file(path);
    OpenForReading(file);
    return ReadResultsCsv(league, file);
}

QString ImportFaultMessage(const QStringList& faults) {
    QStringList lines = {QStringLiteral("Результаты не импортированы. Ошибки в файле:")};
    lines += faults.mid(0, kMaxListed);
    if (faults.size() > kMaxListed)
        lines.append(QStringLiteral("… и ещё %1").arg(faults.size() - kMaxListed));
    return lines.join(u'\r');
}

QString ImportDoneMessage(int count) {
    return QStringLiteral("Импортировано результатов: %1").arg(count);
}

QString CsvTooLargeMessage(qint64 bytes) {
    // Megabytes to a tenth, rounded up, so that a file just past the limit
    // does not read as the limit itself.
    constexpr double kMegabyte = 1024.0 * 1024.0;
    const double tenths = std::ceil(static_cast<double>(bytes) * 10 / kMegabyte);
    QString size = QString::number(tenths / 10, 'f', 1).replace(u'.', u',');
    if (size.endsWith(QStringLiteral(",0"))) size.chop(2);
    return QStringLiteral("Файл слишком велик для результатов одной лиги (%1 МБ).").arg(size);
}

QString CsvEncodingMessage() {
    return QStringLiteral(
        "Текст файла не прочитан: результаты читаются из файлов в кодировках UTF-8, "
        "Windows-1251 и UTF-16 с меткой порядка байтов (BOM).");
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

std::vector<int> AddImportedResults(League& league, const std::vector<TMatch>& results) {
    std::vector<int> filled;
    for (const TMatch& match : results) {
        const int slot = FirstFreeSlot(league.Results);
        if (slot == 0) break;
        league.Results[slot] = match;
        filled.push_back(slot);
    }
    return filled;
}

}  // namespace tabloved
