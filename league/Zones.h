// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <vector>

namespace tabloved {

struct Regulations;

// The zones of the table: ranges of places the league names (the champion,
// promotion, relegation). Each kind has a colour from a palette that reads
// for people who do not tell red from green, and a mark of its own, so the
// zones also read in black and white.
enum class ZoneKind : uint8_t { Champion, Promotion, Cups, PlayOff, Relegation, Other };

struct Zone {
    uint8_t from = 1;  // the first place, 1 …
    uint8_t to = 1;    // the last place, from …
    ZoneKind kind = ZoneKind::Other;
    QString name;  // as the legend shows it; empty: the kind's name

    bool operator==(const Zone&) const = default;
};

constexpr int MaxZones = 20;

// The six kinds in the order the dialog offers them.
const std::vector<ZoneKind>& ZoneKinds();
// «Чемпион», «Повышение», …
QString ZoneKindName(ZoneKind kind);
// The kind's word in the table file ("champion"), and back.
QString ZoneKindKey(ZoneKind kind);
std::optional<ZoneKind> ZoneKindFromKey(QStringView key);
// The kind's colour, "#RRGGBB" (Okabe–Ito), and its mark (● ▲ ◆ ■ ▼ ○).
QString ZoneColour(ZoneKind kind);
QChar ZoneMark(ZoneKind kind);
// The name the legend shows: the zone's own, else its kind's.
QString ZoneName(const Zone& zone);
// «1», «2–3»; and with their word: «место 1», «места 2–3».
QString ZonePlaces(const Zone& zone);
QString ZonePlacesWords(const Zone& zone);

// The zone that holds `place`; null when none does.
const Zone* ZoneOfPlace(const Regulations& rules, int place);
// True when `place` (2 …) begins a zone or follows one, so a line is drawn
// above it.
bool ZoneBorderAbove(const Regulations& rules, int place);

// The message of the first fault of `zones` in a league of `teamCount`
// teams, empty when they are sound: places within 1 … teamCount, the first
// not after the last, no two zones sharing a place.
QString CheckZones(const std::vector<Zone>& zones, int teamCount);
// The zones that fit a league of `teamCount` teams: a zone past its last
// place is left out, one reaching past it ends there (a new season with
// fewer teams keeps what still applies, and its file still opens).
std::vector<Zone> ZonesWithin(const std::vector<Zone>& zones, int teamCount);
// The message when `zone` shares a place with one of `others`, else empty.
QString ZoneOverlap(const std::vector<Zone>& others, const Zone& zone);

}  // namespace tabloved
