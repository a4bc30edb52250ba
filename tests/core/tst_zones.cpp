// SPDX-License-Identifier: GPL-3.0-or-later
// The zones of the table: which zones a league of so many teams can hold,
// which zone a place is in, and where the lines between zones fall.

#include <QtTest>
#include <set>
#include <vector>

#include "league/Regulations.h"
#include "league/Zones.h"

using namespace tabloved;

namespace {

// Checks the zone rules on a table of 16 teams. One test feeds lists of zones to CheckZones and
// compares the message it returns, an empty one meaning no fault. Another walks the places from 1
// to 16 and draws their zones and border lines as two strings. The last goes through ZoneKinds()
// and checks that no two kinds share a colour, mark or key. The tests share no state, so their
// order does not matter.
Zone Z(int from, int to, ZoneKind kind = ZoneKind::Other, const char* name = "") {
    return Zone{static_cast<uint8_t>(from), static_cast<uint8_t>(to), kind,
                QString::fromUtf8(name)};
}

}  // namespace

class TestZones : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before the test of the same name without _data, then runs that test once
    // for each row. The column names and types must match its QFETCH lines.
    void checksZonesAgainstTheTable_data() {
        QTest::addColumn<std::vector<Zone>>("zones");
        QTest::addColumn<QString>("fault");
        QTest::newRow("none") << std::vector<Zone>{} << QString();
        QTest::newRow("champion, promotion, relegation")
            << std::vector<Zone>{Z(1, 1, ZoneKind::Champion), Z(2, 3, ZoneKind::Promotion),
                                 Z(15, 16, ZoneKind::Relegation, "Выбывание")}
            << QString();
        QTest::newRow("the whole table") << std::vector<Zone>{Z(1, 16)} << QString();
        // One common place, here 3, is enough to clash. The first zone is given no name, so the
        // message calls it by its kind.
        QTest::newRow("sharing one place")
            << std::vector<Zone>{Z(1, 3, ZoneKind::Promotion), Z(3, 4, ZoneKind::PlayOff, "Стыки")}
            << QStringLiteral("Зоны «Повышение» (места 1–3) и «Стыки» (места 3–4) пересекаются.");
        // A zone of a single place reads "место 12", a longer one "места 10–16".
        QTest::newRow("one inside another")
            << std::vector<Zone>{Z(10, 16, ZoneKind::Other, "Низ"), Z(12, 12)}
            << QStringLiteral("Зоны «Низ» (места 10–16) и «Другая» (место 12) пересекаются.");
        QTest::newRow("past the last place")
            << std::vector<Zone>{Z(15, 17, ZoneKind::Relegation)}
            << QStringLiteral("Зона «Зона вылета» (места 15–17) выходит за таблицу из 16 команд.");
        // Place 0 is refused with the same message as a range that runs backwards.
        QTest::newRow("place 0") << std::vector<Zone>{Z(0, 1, ZoneKind::Champion)}
                                 << QStringLiteral(
                                        "Зона «Чемпион»: первое место должно быть не больше "
                                        "последнего.");
        QTest::newRow("from after to")
            << std::vector<Zone>{Z(3, 2)}
            << QStringLiteral("Зона «Другая»: первое место должно быть не больше последнего.");
    }
    void checksZonesAgainstTheTable() {
        QFETCH(std::vector<Zone>, zones);
        QFETCH(QString, fault);
        QCOMPARE(CheckZones(zones, 16), fault);
    }

    void findsTheZoneOfEachPlaceAndTheLinesBetween() {
        Regulations rules;
        rules.zones = {Z(1, 1, ZoneKind::Champion), Z(2, 3, ZoneKind::Promotion),
                       Z(15, 16, ZoneKind::Relegation)};
        QString zoneOf;
        QString lines;
        for (int place = 1; place <= 16; ++place) {
            const Zone* zone = ZoneOfPlace(rules, place);
            zoneOf += zone ? ZoneMark(zone->kind) : QChar(u'.');
            // Character n of each string stands for place n, so a mismatch shows which place is
            // wrong.
            lines += ZoneBorderAbove(rules, place) ? u'|' : u' ';
        }
        QCOMPARE(zoneOf, QStringLiteral("●▲▲...........▼▼"));
        // Above 2 (champion to promotion), 4 (out of promotion) and 15.
        QCOMPARE(lines, QStringLiteral(" | |          | "));
        // Places outside the table give null, even 17, right after a zone that ends at 16.
        QVERIFY(ZoneOfPlace(rules, 0) == nullptr);
        QVERIFY(ZoneOfPlace(rules, 17) == nullptr);
    }

    // Each kind is told apart by its colour and, in black and white, by its mark.
    void everyKindHasAColourAMarkAndAFileWordOfItsOwn() {
        // A set drops duplicates, so two kinds sharing a value would leave it with fewer than six
        // entries.
        std::set<QString> colours, keys;
        std::set<QChar> marks;
        for (const ZoneKind kind : ZoneKinds()) {
            colours.insert(ZoneColour(kind));
            marks.insert(ZoneMark(kind));
            keys.insert(ZoneKindKey(kind));
            QCOMPARE(ZoneKindFromKey(ZoneKindKey(kind)), std::optional<ZoneKind>(kind));
        }
        // A new kind in ZoneKinds() means raising all four of these counts.
        QCOMPARE(ZoneKinds().size(), size_t{6});
        QCOMPARE(colours.size(), size_t{6});
        QCOMPARE(marks.size(), size_t{6});
        QCOMPARE(keys.size(), size_t{6});
        QCOMPARE(ZoneKindName(ZoneKind::Cups), QStringLiteral("Еврокубки/Кубок"));
    }
};

// Makes a main() without an application object. The moc file is included below because the
// Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestZones)
#include "tst_zones.moc"
