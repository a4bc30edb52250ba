// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ICalendar.h"

#include <QCryptographicHash>
#include <QDate>
#include <QList>
#include <QMap>
#include <QStringEncoder>
#include <QTime>
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "files/FileReplace.h"
#include "files/TextLines.h"
#include "league/DateValue.h"

namespace tabloved {

namespace {

// Counted in UTF-8 bytes, not characters, and without the closing CR LF. A Cyrillic letter takes
// two.
constexpr int kMaxOctets = 75;

// The file is put together in a std::string: its appends of a few bytes are
// plain copies, where QByteArray's go through a general insert. A full
// calendar is written a thousand and more events at a time (the page target
// of bench/run.sh).
using Bytes = std::string;

// The first 16 hex digits of the league name's SHA-1: the part of every UID
// that names the league, worked out once per file.
Bytes LeagueUidPart(const QString& ligaName) {
    return QCryptographicHash::hash(ligaName.toUtf8(), QCryptographicHash::Sha1)
        .toHex()
        .left(16)
        .toStdString();
}

// "<league>-fixture-<home>-<away>-<meeting>@tabloved".
void AppendUid(Bytes& out, const Bytes& league, IcsEntry entry, int home, int away, int meeting) {
    out += league;
    out += entry == IcsEntry::Fixture ? "-fixture-" : "-result-";
    AppendNumber(out, home);
    out += '-';
    AppendNumber(out, away);
    out += '-';
    AppendNumber(out, meeting);
    out += "@tabloved";
}

// The date and time forms of RFC 5545: a floating local time, since the
// league's dates carry no time zone. yyyyMMdd and yyyyMMddTHHmmss.
void AppendIcsDate(Bytes& out, const QDate& date) {
    int year = 0, month = 0, day = 0;
    date.getDate(&year, &month, &day);
    AppendNumber(out, year, 4);
    AppendNumber(out, month, 2);
    AppendNumber(out, day, 2);
}

void AppendIcsDateTime(Bytes& out, const QDate& date, const QTime& time) {
    AppendIcsDate(out, date);
    out += 'T';
    AppendNumber(out, time.hour(), 2);
    AppendNumber(out, time.minute(), 2);
    AppendNumber(out, time.second(), 2);
}

// EscapeIcsText's rule, appended to `out`: the runs between the characters
// it escapes go through the pages' rule for control characters, a line
// break being the calendar's own escape.
void AppendEscaped(QString& out, QStringView text) {
    qsizetype plain = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c != u'\\' && c != u';' && c != u',') continue;
        AppendControlsReplaced(out, text.sliced(plain, i - plain), u"\\n");
        out += u'\\';
        out += QChar(c);
        plain = i + 1;
    }
    AppendControlsReplaced(out, text.sliced(plain), u"\\n");
}

void AppendFolded(Bytes& out, std::string_view line) {
    size_t at = 0;
    size_t room = kMaxOctets;
    while (line.size() - at > room) {
        size_t cut = at + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        out += line.substr(at, cut - at);
        out += "\r\n ";
        at = cut;
        room = kMaxOctets - 1;  // the leading space counts
    }
    out += line.substr(at);
    out += "\r\n";
}

// The file's bytes: each content line is put together in a buffer of its
// own, kept between lines, then folded into the file.
class Writer {
public:
    // Room for about this many bytes, so the file's buffer grows seldom.
    explicit Writer(size_t expected) { bytes_.reserve(expected); }

    // Starts a content line "<name>:"; its value follows.
    Bytes& start(const char* name) {
        line_.clear();
        line_ += name;
        line_ += ':';
        return line_;
    }
    // Ends the line started last.
    void end() { AppendFolded(bytes_, line_); }

    void line(const char* name, QStringView value) {
        AppendUtf8(start(name), value);
        end();
    }
    void line(const char* name, const char* value) {
        start(name) += value;
        end();
    }
    void line(const char* name, const Bytes& value) {
        start(name) += value;
        end();
    }
    // A TEXT value, escaped.
    void text(const char* name, QStringView value) {
        escaped_.resize(0);
        AppendEscaped(escaped_, value);
        line(name, QStringView(escaped_));
    }
    // A TEXT value escaped and in UTF-8, for a line put together from pieces.
    Bytes encoded(QStringView value) {
        escaped_.resize(0);
        AppendEscaped(escaped_, value);
        Bytes bytes;
        AppendUtf8(bytes, escaped_);
        return bytes;
    }
    Bytes take() { return std::move(bytes_); }

private:
    // As QString::toUtf8 encodes: that writes a lone surrogate as '?', the
    // encoder as U+FFFD, so a text with surrogates goes through toUtf8.
    void AppendUtf8(Bytes& out, QStringView value) {
        for (const QChar c : value)
            if (c.isSurrogate()) {
                const QByteArray utf8 = value.toUtf8();
                out.append(utf8.constData(), static_cast<size_t>(utf8.size()));
                return;
            }
        const size_t at = out.size();
        out.resize(at + static_cast<size_t>(encoder_.requiredSpace(value.size())));
        char* end = encoder_.appendToBuffer(out.data() + at, value);
        out.resize(static_cast<size_t>(end - out.data()));
    }

    Bytes bytes_;
    Bytes line_;
    QString escaped_;
    QStringEncoder encoder_{QStringEncoder::Utf8, QStringConverter::Flag::Stateless};
};

// The texts the events repeat, escaped and encoded once per file. The
// escaping goes character by character, a CR LF pair aside, and each piece
// below begins and ends with neither, so a value put together from escaped
// pieces is the escaped value.
struct EventTexts {
    EventTexts(Writer& out, const League& league, const IcsOptions& options)
        : uidLeague(LeagueUidPart(league.LigaName)),
          stamp(options.stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'").toStdString()),
          ligaName(out.encoded(league.LigaName)),
          comma(out.encoded(u", ")),
          round(out.encoded(u" тур")),
          versus(out.encoded(u" — ")) {
        for (int k = 1; k <= MaxTeams; ++k) {
            names[k] = out.encoded(league.Teams[k].name);
            cities[k] = out.encoded(league.Teams[k].city);
        }
    }

    Bytes uidLeague;  // LeagueUidPart
    Bytes stamp;
    Bytes ligaName;
    Bytes comma;
    Bytes round;
    Bytes versus;
    // By team number; no name outside the league's numbers.
    std::array<Bytes, MaxTeams + 1> names;
    std::array<Bytes, MaxTeams + 1> cities;

    const Bytes& name(int k) const { return k >= 1 && k <= MaxTeams ? names[k] : names[0]; }
};

// The event of a match under the UID of the given entry and meeting of the
// match's pair; `shown` says whether its title carries the score.
void WriteEvent(Writer& out, const TMatch& match, IcsEntry entry, int meeting, IcsEntry shown,
                const EventTexts& texts) {
    out.line("BEGIN", "VEVENT");
    AppendUid(out.start("UID"), texts.uidLeague, entry, match.dom, match.gos, meeting);
    out.end();
    out.line("DTSTAMP", texts.stamp);
    const QDate day = DayOfDateValue(match.date);
    const QTime time = TimeOfDateValue(match.date);
    if (time == QTime(0, 0)) {
        AppendIcsDate(out.start("DTSTART;VALUE=DATE"), day);
        out.end();
        AppendIcsDate(out.start("DTEND;VALUE=DATE"), day.addDays(1));
        out.end();
    } else {
        AppendIcsDateTime(out.start("DTSTART"), day, time);
        out.end();
        out.line("DURATION", "PT2H");
    }
    // "<home> — <away>", with " <goals>:<goals>" for a result.
    Bytes& summary = out.start("SUMMARY");
    summary += texts.name(match.dom);
    summary += texts.versus;
    summary += texts.name(match.gos);
    if (shown == IcsEntry::Result && match.tech != TechMark::None) {
        summary += ' ';
        summary += out.encoded(TechMarkText(match.tech));
    } else if (shown == IcsEntry::Result) {
        summary += ' ';
        AppendNumber(summary, match.goals_dom);
        summary += ':';
        AppendNumber(summary, match.goals_gos);
    }
    out.end();
    // "<league>, <round> тур".
    Bytes& description = out.start("DESCRIPTION");
    description += texts.ligaName;
    description += texts.comma;
    AppendNumber(description, match.tur);
    description += texts.round;
    out.end();
    if (match.dom >= 1 && match.dom <= MaxTeams && !texts.cities[match.dom].empty())
        out.line("LOCATION", texts.cities[match.dom]);
    out.line("END", "VEVENT");
}

using Pair = std::pair<int, int>;

// The results in use of each home and away pair, in slot order.
QMap<Pair, QList<const TMatch*>> ResultsByPair(const League& league) {
    QMap<Pair, QList<const TMatch*>> results;
    for (const TMatch& match : league.Results)
        if (InUse(match)) results[{match.dom, match.gos}].append(&match);
    return results;
}

// One event per fixture, each with its meeting number among the fixtures of
// the same home and away pair in slot order. With results, a fixture that
// was played is written as its result under the fixture's own UID, so a
// calendar that imported the fixture updates that event with the score; the
// n-th result of a pair stands for the n-th fixture of that pair.
void WriteFixtures(Writer& out, const League& league, bool withResults, const EventTexts& texts) {
    const QMap<Pair, QList<const TMatch*>> results =
        withResults ? ResultsByPair(league) : QMap<Pair, QList<const TMatch*>>();
    QMap<Pair, int> meetings;
    for (const TMatch& fixture : league.Calendar) {
        if (!InUse(fixture)) continue;
        const Pair pair{fixture.dom, fixture.gos};
        const int meeting = ++meetings[pair];
        const QList<const TMatch*> played = results.value(pair);
        if (meeting <= played.size())
            WriteEvent(out, *played[meeting - 1], IcsEntry::Fixture, meeting, IcsEntry::Result,
                       texts);
        else
            WriteEvent(out, fixture, IcsEntry::Fixture, meeting, IcsEntry::Fixture, texts);
    }
}

// The results no fixture stood for, each under a result UID with its meeting
// number among the results of its pair.
void WriteOtherResults(Writer& out, const League& league, const EventTexts& texts) {
    QMap<Pair, int> fixtures;
    for (const TMatch& fixture : league.Calendar)
        if (InUse(fixture)) ++fixtures[{fixture.dom, fixture.gos}];
    QMap<Pair, int> meetings;
    for (const TMatch& result : league.Results) {
        if (!InUse(result)) continue;
        const Pair pair{result.dom, result.gos};
        const int meeting = ++meetings[pair];
        if (meeting <= fixtures.value(pair)) continue;
        WriteEvent(out, result, IcsEntry::Result, meeting, IcsEntry::Result, texts);
    }
}

}  // namespace

QString EscapeIcsText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

QByteArray FoldIcsLine(const QByteArray& line) {
    Bytes folded;
    AppendFolded(folded, std::string_view(line.constData(), static_cast<size_t>(line.size())));
    return QByteArray::fromStdString(folded);
}

QString IcsUid(const QString& ligaName, IcsEntry entry, int home, int away, int meeting) {
    Bytes uid;
    AppendUid(uid, LeagueUidPart(ligaName), entry, home, away, meeting);
    return QString::fromStdString(uid);
}

namespace {

Bytes CalendarIcsBytes(const League& league, const IcsOptions& options) {
    // A full event is about 300 bytes.
    const int events =
        UsedSlots(league.Calendar) + (options.withResults ? UsedSlots(league.Results) : 0);
    Writer out(320 * static_cast<size_t>(events + 1));
    const EventTexts texts(out, league, options);
    out.line("BEGIN", "VCALENDAR");
    out.line("VERSION", "2.0");
    out.line("PRODID", "-//Tabloved//Tabloved//RU");
    out.line("CALSCALE", "GREGORIAN");
    out.line("METHOD", "PUBLISH");
    // The name calendar programs give the imported calendar.
    out.text("X-WR-CALNAME", league.LigaName);
    WriteFixtures(out, league, options.withResults, texts);
    if (options.withResults) WriteOtherResults(out, league, texts);
    out.line("END", "VCALENDAR");
    return out.take();
}

// The bytes without a copy, for as long as `bytes` lives.
QByteArray Viewed(const Bytes& bytes) {
    return QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

}  // namespace

QByteArray CalendarIcs(const League& league, const IcsOptions& options) {
    return QByteArray::fromStdString(CalendarIcsBytes(league, options));
}

void WriteCalendarIcs(const League& league, const IcsOptions& options, QIODevice& device) {
    const Bytes bytes = CalendarIcsBytes(league, options);
    WriteAll(device, Viewed(bytes));
}

void WriteCalendarIcs(const League& league, const IcsOptions& options, const QString& path) {
    const Bytes bytes = CalendarIcsBytes(league, options);
    ReplaceFile(path, Viewed(bytes));
}

}  // namespace tabloved
