// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/ICalendar.h"

#include <QCryptographicHash>
#include <QDate>
#include <QList>
#include <QMap>
#include <QStringList>
#include <QTime>
#include <utility>

#include "files/TextLines.h"
#include "league/DateValue.h"

namespace tabloved {

namespace {

constexpr int kMaxOctets = 75;

// The date and time forms of RFC 5545: a floating local time, since the
// league's dates carry no time zone.
QString IcsDate(const QDate& date) {
    return date.toString(u"yyyyMMdd");
}
QString IcsDateTime(const QDate& date, const QTime& time) {
    return date.toString(u"yyyyMMdd") + u'T' + time.toString(u"HHmmss");
}

QString TeamName(const League& league, int k) {
    return k >= 1 && k <= MaxTeams ? league.Teams[k].name : QString();
}

class Writer {
public:
    void line(const QString& name, const QString& value) {
        bytes_ += FoldIcsLine((name + u':' + value).toUtf8());
    }
    void text(const QString& name, const QString& value) { line(name, EscapeIcsText(value)); }
    QByteArray take() { return std::move(bytes_); }

private:
    QByteArray bytes_;
};

void WriteEvent(Writer& out, const League& league, const TMatch& match, const QString& uid,
                const QString& summary, const QString& stamp) {
    out.line(QStringLiteral("BEGIN"), QStringLiteral("VEVENT"));
    out.line(QStringLiteral("UID"), uid);
    out.line(QStringLiteral("DTSTAMP"), stamp);
    const QDate day = DayOfDateValue(match.date);
    const QTime time = TimeOfDateValue(match.date);
    if (time == QTime(0, 0)) {
        out.line(QStringLiteral("DTSTART;VALUE=DATE"), IcsDate(day));
        out.line(QStringLiteral("DTEND;VALUE=DATE"), IcsDate(day.addDays(1)));
    } else {
        out.line(QStringLiteral("DTSTART"), IcsDateTime(day, time));
        out.line(QStringLiteral("DURATION"), QStringLiteral("PT2H"));
    }
    out.text(QStringLiteral("SUMMARY"), summary);
    out.text(QStringLiteral("DESCRIPTION"),
             QStringLiteral("%1, %2 тур").arg(league.LigaName).arg(match.tur));
    if (match.dom <= MaxTeams && !league.Teams[match.dom].city.isEmpty())
        out.text(QStringLiteral("LOCATION"), league.Teams[match.dom].city);
    out.line(QStringLiteral("END"), QStringLiteral("VEVENT"));
}

QString Summary(const League& league, const TMatch& match, IcsEntry entry) {
    QString summary =
        TeamName(league, match.dom) + QStringLiteral(" — ") + TeamName(league, match.gos);
    if (entry == IcsEntry::Result)
        summary += QStringLiteral(" %1:%2").arg(match.goals_dom).arg(match.goals_gos);
    return summary;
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
void WriteFixtures(Writer& out, const League& league, bool withResults, const QString& stamp) {
    const QMap<Pair, QList<const TMatch*>> results =
        withResults ? ResultsByPair(league) : QMap<Pair, QList<const TMatch*>>();
    QMap<Pair, int> meetings;
    for (const TMatch& fixture : league.Calendar) {
        if (!InUse(fixture)) continue;
        const Pair pair{fixture.dom, fixture.gos};
        const int meeting = ++meetings[pair];
        const QString uid =
            IcsUid(league.LigaName, IcsEntry::Fixture, fixture.dom, fixture.gos, meeting);
        const QList<const TMatch*> played = results.value(pair);
        if (meeting <= played.size()) {
            const TMatch& result = *played[meeting - 1];
            WriteEvent(out, league, result, uid, Summary(league, result, IcsEntry::Result), stamp);
        } else {
            WriteEvent(out, league, fixture, uid, Summary(league, fixture, IcsEntry::Fixture),
                       stamp);
        }
    }
}

// The results no fixture stood for, each under a result UID with its meeting
// number among the results of its pair.
void WriteOtherResults(Writer& out, const League& league, const QString& stamp) {
    QMap<Pair, int> fixtures;
    for (const TMatch& fixture : league.Calendar)
        if (InUse(fixture)) ++fixtures[{fixture.dom, fixture.gos}];
    QMap<Pair, int> meetings;
    for (const TMatch& result : league.Results) {
        if (!InUse(result)) continue;
        const Pair pair{result.dom, result.gos};
        const int meeting = ++meetings[pair];
        if (meeting <= fixtures.value(pair)) continue;
        WriteEvent(out, league, result,
                   IcsUid(league.LigaName, IcsEntry::Result, result.dom, result.gos, meeting),
                   Summary(league, result, IcsEntry::Result), stamp);
    }
}

}  // namespace

QString EscapeIcsText(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'\\' || c == u';' || c == u',') {
            escaped += u'\\';
            escaped += c;
        } else if (c == u'\r' || c == u'\n') {
            // CR LF is one line break.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            escaped += QStringLiteral("\\n");
        } else if (c.unicode() < 0x20 || c.unicode() == 0x7F) {
            escaped += u' ';
        } else {
            escaped += c;
        }
    }
    return escaped;
}

QByteArray FoldIcsLine(const QByteArray& line) {
    QByteArray folded;
    qsizetype at = 0;
    int room = kMaxOctets;
    while (line.size() - at > room) {
        qsizetype cut = at + room;
        // Never between the bytes of one UTF-8 character.
        while (cut > at && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        folded += line.mid(at, cut - at);
        folded += "\r\n ";
        at = cut;
        room = kMaxOctets - 1;  // the leading space counts
    }
    folded += line.mid(at);
    folded += "\r\n";
    return folded;
}

QString IcsUid(const QString& ligaName, IcsEntry entry, int home, int away, int meeting) {
    const QByteArray league =
        QCryptographicHash::hash(ligaName.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
    return QStringLiteral("%1-%2-%3-%4-%5@tabloved")
        .arg(QString::fromLatin1(league),
             entry == IcsEntry::Fixture ? QStringLiteral("fixture") : QStringLiteral("result"))
        .arg(home)
        .arg(away)
        .arg(meeting);
}

QByteArray CalendarIcs(const League& league, const IcsOptions& options) {
    Writer out;
    const QString stamp = options.stamp.toUTC().toString(u"yyyyMMdd'T'HHmmss'Z'");
    out.line(QStringLiteral("BEGIN"), QStringLiteral("VCALENDAR"));
    out.line(QStringLiteral("VERSION"), QStringLiteral("2.0"));
    out.line(QStringLiteral("PRODID"), QStringLiteral("-//Tabloved//Tabloved//RU"));
    out.line(QStringLiteral("CALSCALE"), QStringLiteral("GREGORIAN"));
    out.line(QStringLiteral("METHOD"), QStringLiteral("PUBLISH"));
    // The name calendar programs give the imported calendar.
    out.text(QStringLiteral("X-WR-CALNAME"), league.LigaName);
    WriteFixtures(out, league, options.withResults, stamp);
    if (options.withResults) WriteOtherResults(out, league, stamp);
    out.line(QStringLiteral("END"), QStringLiteral("VCALENDAR"));
    return out.take();
}

void WriteCalendarIcs(const League& league, const IcsOptions& options, QIODevice& device) {
    WriteAll(device, CalendarIcs(league, options));
}

void WriteCalendarIcs(const League& league, const IcsOptions& options, const QString& path) {
    ReplaceFile(path, CalendarIcs(league, options));
}

}  // namespace tabloved
