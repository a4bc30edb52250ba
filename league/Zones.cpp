// SPDX-License-Identifier: GPL-3.0-or-later
#include "league/Zones.h"

#include <array>

#include "league/Messages.h"
#include "league/Regulations.h"

namespace tabloved {

namespace {

// Describes the zones of a table: their look, names, places and validity. The look comes from one
// constant table, kKinds, which Look reads by the kind's value and ZoneKindFromKey searches by
// key. ZoneOfPlace and ZoneBorderAbove answer for a single place, while CheckZones and ZoneOverlap
// build the messages for zones that cannot stand together. ZonesWithin cuts zones to a league's
// size instead of refusing them.
struct KindLook {
    ZoneKind kind;
    const char16_t* name;
    const char16_t* key;
    const char16_t* colour;
    char16_t mark;
};

// Okabe–Ito: told apart with any colour vision; the marks tell them apart
// in black and white.
constexpr std::array<KindLook, 6> kKinds = {{
    {ZoneKind::Champion, u"Чемпион", u"champion", u"#0072B2", u'●'},
    {ZoneKind::Promotion, u"Повышение", u"promotion", u"#56B4E9", u'▲'},
    {ZoneKind::Cups, u"Еврокубки/Кубок", u"cups", u"#009E73", u'◆'},
    {ZoneKind::PlayOff, u"Переходные матчи", u"play-off", u"#E69F00", u'■'},
    {ZoneKind::Relegation, u"Зона вылета", u"relegation", u"#D55E00", u'▼'},
    {ZoneKind::Other, u"Другая", u"other", u"#999999", u'○'},
}};

const KindLook& Look(ZoneKind kind) {
    // The kind's value is the index, so the rows of kKinds must keep the order of the enum; a row
    // out of place would give a kind another's name and colour.
    return kKinds[static_cast<size_t>(kind)];
}

bool Overlap(const Zone& a, const Zone& b) {
    // Both ends belong to the zone: 1–3 and 3–5 overlap in place 3 (1 <= 5 and 3 <= 3), 1–3 and
    // 4–5 do not (4 <= 3 fails).
    return a.from <= b.to && b.from <= a.to;
}

}  // namespace

const std::vector<ZoneKind>& ZoneKinds() {
    static const std::vector<ZoneKind> kinds = [] {
        std::vector<ZoneKind> all;
        for (const KindLook& look : kKinds) all.push_back(look.kind);
        return all;
    }();
    return kinds;
}

QString ZoneKindName(ZoneKind kind) {
    return QString::fromUtf16(Look(kind).name);
}

QString ZoneKindKey(ZoneKind kind) {
    return QString::fromUtf16(Look(kind).key);
}

std::optional<ZoneKind> ZoneKindFromKey(QStringView key) {
    for (const KindLook& look : kKinds)
        if (key == QStringView(look.key)) return look.kind;
    return std::nullopt;
}

QString ZoneColour(ZoneKind kind) {
    return QString::fromUtf16(Look(kind).colour);
}

QChar ZoneMark(ZoneKind kind) {
    return QChar(Look(kind).mark);
}

QString ZoneName(const Zone& zone) {
    return zone.name.isEmpty() ? ZoneKindName(zone.kind) : zone.name;
}

QString ZonePlaces(const Zone& zone) {
    if (zone.from == zone.to) return QString::number(zone.from);
    return QString::number(zone.from) + u'–' + QString::number(zone.to);
}

QString ZonePlacesWords(const Zone& zone) {
    return (zone.from == zone.to ? QStringLiteral("место ") : QStringLiteral("места ")) +
           ZonePlaces(zone);
}

// The result points into rules.zones, so it lasts only until that vector changes. Should zones
// overlap, the earlier one in the list is returned.
const Zone* ZoneOfPlace(const Regulations& rules, int place) {
    for (const Zone& zone : rules.zones)
        if (zone.from <= place && place <= zone.to) return &zone;
    return nullptr;
}

bool ZoneBorderAbove(const Regulations& rules, int place) {
    if (place < 2) return false;
    // Zones are compared by address, so two neighbouring zones of the same kind still get a
    // border. A single zone 2–3 gives one above place 2 and one above place 4; two places outside
    // any zone are both null and give none.
    return ZoneOfPlace(rules, place) != ZoneOfPlace(rules, place - 1);
}

QString ZoneOverlap(const std::vector<Zone>& others, const Zone& zone) {
    for (const Zone& other : others)
        if (Overlap(other, zone))
            return QStringLiteral("Зоны «%1» (%2) и «%3» (%4) пересекаются.")
                .arg(ZoneName(other), ZonePlacesWords(other), ZoneName(zone),
                     ZonePlacesWords(zone));
    return {};
}

std::vector<Zone> ZonesWithin(const std::vector<Zone>& zones, int teamCount) {
    std::vector<Zone> within;
    // Taken by value, so that cutting a zone leaves the caller's list as it was.
    for (Zone zone : zones) {
        if (zone.from > teamCount) continue;
        // The cast cannot lose anything for a league size of 0 or more, as teamCount is below a
        // uint8_t here. With 10 teams, 9–12 becomes 9–10 and 11–12 was already dropped.
        if (zone.to > teamCount) zone.to = static_cast<uint8_t>(teamCount);
        within.push_back(zone);
    }
    return within;
}

QString CheckZones(const std::vector<Zone>& zones, int teamCount) {
    if (std::ssize(zones) > MaxZones)
        return QStringLiteral("Зон таблицы не больше %1.").arg(MaxZones);
    std::vector<Zone> seen;
    for (const Zone& zone : zones) {
        // Comes before the overlap test, which relies on from not being after to.
        if (zone.from < 1 || zone.to < zone.from)
            return QStringLiteral("Зона «%1»: первое место должно быть не больше последнего.")
                .arg(ZoneName(zone));
        if (zone.to > teamCount)
            return QStringLiteral("Зона «%1» (%2) выходит за таблицу из %3 %4.")
                .arg(ZoneName(zone), ZonePlacesWords(zone))
                .arg(teamCount)
                .arg(RussianPlural(teamCount, QStringLiteral("команды"), QStringLiteral("команд"),
                                   QStringLiteral("команд")));
        // Only the zones already passed are compared, so a zone never meets itself and the message
        // names the earlier one first.
        if (const QString overlap = ZoneOverlap(seen, zone); !overlap.isEmpty()) return overlap;
        seen.push_back(zone);
    }
    return {};
}

}  // namespace tabloved
