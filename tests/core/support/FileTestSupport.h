#pragma once

#include <QFile>
#include <QIODevice>
#include <QString>

#include "league/DateValue.h"
#include "league/League.h"
#include "league/LeagueError.h"

// Helpers shared by the tests of the table file, the calendar file and the
// reports.

// The message of the LeagueError the call throws, or an empty text.
template <typename F>
QString ErrorOf(F call) {
    try {
        call();
    } catch (const LeagueError& error) {
        return error.message();
    }
    return {};
}

inline QString DataFile(const QString& name) {
    return QStringLiteral(TEST_DATA_DIR "/") + name;
}

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

inline bool WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A team record with its place and its five base numbers (wins, draws,
// losses, goals scored, goals conceded).
inline TTeam Team(const QString& name, int place, std::array<int, 5> base, const QString& city,
                  const QString& country) {
    TTeam team;
    team.name = name;
    team.place = static_cast<uint8_t>(place);
    team.base_win = static_cast<uint8_t>(base[0]);
    team.base_dr = static_cast<uint8_t>(base[1]);
    team.base_lost = static_cast<uint8_t>(base[2]);
    team.base_winball = static_cast<uint16_t>(base[3]);
    team.base_lostball = static_cast<uint16_t>(base[4]);
    team.city = city;
    team.country = country;
    return team;
}

inline TMatch Match(const QString& date, int tur, int dom, int gos, int goalsDom, int goalsGos) {
    TMatch match;
    match.date = StrToDate(date);
    match.tur = static_cast<uint8_t>(tur);
    match.dom = static_cast<uint8_t>(dom);
    match.gos = static_cast<uint8_t>(gos);
    match.goals_dom = static_cast<uint8_t>(goalsDom);
    match.goals_gos = static_cast<uint8_t>(goalsGos);
    return match;
}

// The first part in which two leagues differ, or an empty text when they are
// the same in every field.
inline QString LeagueDifference(const League& a, const League& b) {
    for (int k = 1; k <= MaxTeams; ++k)
        if (!(a.Teams[k] == b.Teams[k])) return QStringLiteral("Teams[%1]").arg(k);
    for (int k = 1; k <= MaxMatches; ++k)
        if (!(a.Results[k] == b.Results[k])) return QStringLiteral("Results[%1]").arg(k);
    for (int k = 1; k <= MaxMatches; ++k)
        if (!(a.Calendar[k] == b.Calendar[k])) return QStringLiteral("Calendar[%1]").arg(k);
    if (a.TeamCount != b.TeamCount) return QStringLiteral("TeamCount");
    if (a.TeamsAdded != b.TeamsAdded) return QStringLiteral("TeamsAdded");
    if (a.LigaName != b.LigaName) return QStringLiteral("LigaName");
    if (a.TableFile != b.TableFile) return QStringLiteral("TableFile");
    if (a.CalendarFile != b.CalendarFile) return QStringLiteral("CalendarFile");
    if (a.ReportFile != b.ReportFile) return QStringLiteral("ReportFile");
    if (a.FilterMode != b.FilterMode) return QStringLiteral("FilterMode");
    if (a.FilterDate != b.FilterDate) return QStringLiteral("FilterDate");
    if (a.MaxTur != b.MaxTur) return QStringLiteral("MaxTur");
    return QString();
}

// A device that takes `limit` bytes and then fails every write, and fails
// every read; it stands for a disk that gives out part-way.
class FailingDevice : public QIODevice {
public:
    explicit FailingDevice(qint64 limit) : limit_(limit) {}

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64 size) override {
        if (written_ + size > limit_) return -1;
        written_ += size;
        return size;
    }

private:
    qint64 limit_;
    qint64 written_ = 0;
};
