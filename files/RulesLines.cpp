// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/RulesLines.h"

#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <utility>

#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/Discipline.h"
#include "league/League.h"
#include "league/LeagueError.h"
#include "league/Messages.h"

namespace tabloved {

namespace {

// Turns a league's regulations, deductions, technical marks and kick-off times into "#" lines of
// comma-ended fields, and reads them back. The words below are shared by both directions, so
// changing one changes the file format. The Append functions add text to a string, while the two
// readers take one line at a time and collect what it says. What depends on the rest of the file,
// such as the number of teams, matches or scores, is checked by the finish methods, which the
// caller must run after the last line. A faulty line ends reading with a LeagueError that names
// it.
const QString kPoints = QStringLiteral("points");
const QString kCriteria = QStringLiteral("criteria");
const QString kDeduction = QStringLiteral("deduction");
const QString kTechGoals = QStringLiteral("tech-goals");
const QString kTech = QStringLiteral("tech");
const QString kTime = QStringLiteral("time");
const QString kZone = QStringLiteral("zone");
const QString kDiscipline = QStringLiteral("discipline");

// Since this never returns, code after a failed check can use the checked value directly, as with
// the optionals dereferenced below.
[[noreturn]] void Refuse(int number, const QString& text) {
    throw LeagueError(LineFault(number, text));
}

// The fields of a line, each followed by ","; the text after the last comma
// must be empty, as the program writes it.
QList<QStringView> Fields(QStringView body, int number) {
    // split() gives at least one item even for an empty body, so last() is valid. "points,3,1,0,"
    // splits into five items; the empty fifth is dropped and four remain, the word itself being
    // field 0.
    QList<QStringView> fields = body.split(u',');
    if (!fields.last().isEmpty())
        Refuse(number, QStringLiteral("строка регламента не закончена запятой."));
    fields.removeLast();
    return fields;
}

}  // namespace

void AppendRulesLines(QString& text, const Regulations& rules,
                      const std::vector<Deduction>& deductions) {
    // A default-constructed Regulations is the yardstick: a setting equal to it gets no line, and
    // the reader, which starts from the same defaults, restores it.
    const Regulations standard;
    // One differing number is enough to write all three, because the reader accepts the line only
    // with three.
    if (rules.winPoints != standard.winPoints || rules.drawPoints != standard.drawPoints ||
        rules.lossPoints != standard.lossPoints) {
        text += kRulesMarker + kPoints + u',';
        for (const int points : {rules.winPoints, rules.drawPoints, rules.lossPoints})
            text += QString::number(points) + u',';
        text += kLineBreak;
    }
    // An empty list that differs from the default is written as "#criteria,", which reads back as
    // an empty list.
    if (rules.criteria != standard.criteria) {
        text += kRulesMarker + kCriteria + u',';
        for (const RankCriterion criterion : rules.criteria) text += CriterionKey(criterion) + u',';
        text += kLineBreak;
    }
    if (!rules.techGoals) text += kRulesMarker + kTechGoals + QStringLiteral(",0,") + kLineBreak;
    // Deductions have no default to compare with, so each one gets a line. The reason stands last
    // and is written as it is, commas included; readDeduction takes the rest of the line for it.
    for (const Deduction& deduction : deductions) {
        text += kRulesMarker + kDeduction + u',';
        text += QString::number(deduction.team) + u',' + QString::number(deduction.points) + u',';
        text += DateToStr(deduction.date) + u',' + deduction.reason + u',';
        text += kLineBreak;
    }
    // As with a deduction's reason, the free text comes last so that commas in the name do not
    // shift the other fields.
    for (const Zone& zone : rules.zones)
        text += kRulesMarker + kZone + u',' + QString::number(zone.from) + u',' +
                QString::number(zone.to) + u',' + ZoneKindKey(zone.kind) + u',' + zone.name + u',' +
                kLineBreak;
    const DisciplineRules& discipline = rules.discipline;
    if (discipline != DisciplineRules{}) {
        text += kRulesMarker + kDiscipline + u',';
        // The order of the four numbers is the format: readDiscipline assigns them by position.
        for (const int value : {discipline.yellowBan, discipline.redBan, discipline.secondYellowBan,
                                discipline.cardsReset})
            text += QString::number(value) + u',';
        text += kLineBreak;
    }
}

void AppendTechLines(QString& text, const std::vector<TechMark>& marks) {
    // Marks are indexed from 0 but numbered from 1 in the file: marks[4] is written as result 5.
    // Results without a mark still take up a number.
    for (size_t k = 0; k < marks.size(); ++k)
        if (marks[k] != TechMark::None)
            text += kRulesMarker + kTech + u',' + QString::number(k + 1) + u',' +
                    TechMarkKey(marks[k]) + u',' + kLineBreak;
}

// Writes times apart from the match lines, numbering the matches by counting those in use rather
// than by slot.
void AppendTimeLines(QString& text, const MatchSlots& matches) {
    int k = 0;
    for (const TMatch& match : matches) {
        if (!InUse(match)) continue;
        // The count goes up before the checks for a time, so matches without one are numbered too.
        // If the first and third matches in use have times, the lines say 1 and 3.
        ++k;
        // Most matches have no time: a whole day is told without a QTime.
        if (match.date == std::trunc(match.date)) continue;
        const QTime time = TimeOfDateValue(match.date);
        // A date value with a small fraction can still convert to midnight, which is treated as
        // having no time.
        if (time == QTime(0, 0)) continue;
        // The shortest form that loses nothing is chosen: 18:30:00 becomes "18:30", 18:30:15 keeps
        // its seconds, and any milliseconds bring the full form, even when the seconds are 0.
        const QString form = time.msec() != 0     ? QStringLiteral("HH:mm:ss.zzz")
                             : time.second() != 0 ? QStringLiteral("HH:mm:ss")
                                                  : QStringLiteral("HH:mm");
        text += kRulesMarker + kTime + u',' + QString::number(k) + u',' + time.toString(form) +
                u',' + kLineBreak;
    }
}

// A false result leaves the line unread, so the caller can offer it to another reader.
bool TimeLinesReader::read(QStringView body, int number) {
    // Without a comma indexOf() gives -1, and left(-1) is the whole view. A bare "time" is thus
    // recognised here and then refused for its missing fields, not passed over.
    if (body.left(body.indexOf(u',')) != kTime) return false;
    const QList<QStringView> fields = body.split(u',');
    // "time,5,18:30," splits into four items: the word, the number, the time and the empty text
    // after the last comma.
    if (fields.size() != 4 || !fields.last().isEmpty())
        Refuse(number, QStringLiteral("время матча — номер матча и время, каждое с запятой."));
    bool ok = false;
    const int match = fields[1].toInt(&ok);
    // This is only the outer limit; whether the file has that many matches is checked in finish().
    if (!ok || match < 1 || match > MaxMatches)
        Refuse(number, QStringLiteral("неверный номер матча со временем «%1».")
                           .arg(ValueInMessage(fields[1])));
    // Only the forms the writer uses: HH:mm, HH:mm:ss, HH:mm:ss.zzz.
    static const QRegularExpression form(
        QStringLiteral("^[0-9]{2}:[0-9]{2}(:[0-9]{2}(\\.[0-9]{3})?)?$"));
    const QString text = fields[2].toString();
    QTime time;
    // The expression fixes the shape, so the length alone tells the forms apart: 5, 8 or 12
    // characters. Text of another shape leaves the time null, which is invalid, and "25:70" has
    // the right shape but fails in fromString(); both are refused by the next check.
    if (form.match(text).hasMatch())
        time = QTime::fromString(text, text.size() == 5   ? QStringLiteral("HH:mm")
                                       : text.size() == 8 ? QStringLiteral("HH:mm:ss")
                                                          : QStringLiteral("HH:mm:ss.zzz"));
    if (!time.isValid())
        Refuse(number, QStringLiteral("неверное время матча «%1».").arg(ValueInMessage(fields[2])));
    // A match may have one time only; a second line for it is refused even if it repeats the same
    // time.
    for (const TimeLine& seen : lines_)
        if (seen.match == match)
            Refuse(number, QStringLiteral("время матча %1 указано второй раз.").arg(match));
    lines_.push_back(TimeLine{match, time, number});
    return true;
}

// The count of matches is known only once the file has been read, so the stored line number is
// what lets the message point back at the faulty line. With 10 matches, a time for match 12 is
// refused and one for match 10 passes.
void TimeLinesReader::finish(int matches) const {
    for (const TimeLine& line : lines_)
        if (line.match > matches)
            Refuse(line.number, QStringLiteral("время матча %1, а матчей в файле %2.")
                                    .arg(line.match)
                                    .arg(matches));
}

// Picks the handler by the word before the first comma. Results build up in the members across
// calls, starting from the default regulations.
void RulesLinesReader::read(QStringView body, int number) {
    // Only the words written here are read: any other "#" line (a note, a
    // line of a later version) is skipped, as it always was.
    const QStringView word = body.left(body.indexOf(u','));
    if (word == kDeduction) return readDeduction(body, number);
    if (word == kTech) return readTech(body, number);
    if (word == kZone) return readZone(body, number);
    if (word == kDiscipline) return readDiscipline(body, number);
    if (word == kTechGoals) {
        const QList<QStringView> fields = Fields(body, number);
        // exchange() sets the flag and returns its old value, so the second such line is caught.
        // The flag is needed because the stored value cannot tell whether a line has set it.
        if (std::exchange(seenTechGoals_, true))
            Refuse(number, QStringLiteral("счёт технических результатов в мячах указан второй "
                                          "раз."));
        if (fields.size() != 2 || fields[1] != u"0")
            Refuse(number, QStringLiteral("счёт технических результатов в мячах — только «0»."));
        rules_.techGoals = false;
        return;
    }
    // Unknown words must leave before Fields() is called, or a free note without a final comma
    // would be refused.
    if (word != kPoints && word != kCriteria) return;
    const QList<QStringView> fields = Fields(body, number);
    if (word == kPoints) {
        if (std::exchange(seenPoints_, true))
            Refuse(number, QStringLiteral("очки за результат указаны второй раз."));
        // Four fields are the word and its three numbers.
        if (fields.size() != 4)
            Refuse(number, QStringLiteral("очки за результат — три числа: победа, ничья, "
                                          "поражение."));
        int points[3];
        for (int i = 0; i < 3; ++i) {
            bool ok = false;
            points[i] = fields[i + 1].toInt(&ok);
            // The length check limits each number to one digit and also turns away forms that
            // toInt() would take, such as "+3" or "03".
            if (!ok || fields[i + 1].size() != 1)
                Refuse(number, QStringLiteral("очки за результат — числа от 0 до 9."));
        }
        // Each number is valid by now; CheckPoints judges the three together and gives an empty
        // string when it has no objection.
        const QString fault = CheckPoints(points[0], points[1], points[2]);
        if (!fault.isEmpty()) Refuse(number, fault + u'.');
        rules_.winPoints = static_cast<uint8_t>(points[0]);
        rules_.drawPoints = static_cast<uint8_t>(points[1]);
        rules_.lossPoints = static_cast<uint8_t>(points[2]);
    } else {
        if (std::exchange(seenCriteria_, true))
            Refuse(number, QStringLiteral("порядок критериев указан второй раз."));
        std::vector<RankCriterion> criteria;
        // Field 0 is the word. For "criteria," the loop does not run, and an empty list replaces
        // the default order.
        for (qsizetype i = 1; i < fields.size(); ++i) {
            const std::optional<RankCriterion> criterion = CriterionFromKey(fields[i]);
            if (!criterion)
                Refuse(number,
                       QStringLiteral("неизвестный критерий «%1».").arg(ValueInMessage(fields[i])));
            // A repeated criterion is refused, so the list holds each one at most once.
            if (std::find(criteria.begin(), criteria.end(), *criterion) != criteria.end())
                Refuse(
                    number,
                    QStringLiteral("критерий «%1» указан дважды.").arg(CriterionName(*criterion)));
            criteria.push_back(*criterion);
        }
        // The regulations change only after the complete list has passed.
        rules_.criteria = std::move(criteria);
    }
}

void RulesLinesReader::readDeduction(QStringView body, int number) {
    // deduction, team, points, date, then the reason to the line's last comma.
    QList<QStringView> fields = body.split(u',');
    // Six items are the least: word, team, points, date, reason and the empty tail. Commas inside
    // the reason add more, so the count has no upper limit and Fields() is of no use here.
    if (fields.size() < 6 || !fields.last().isEmpty())
        Refuse(number, QStringLiteral("снятие очков — команда, очки, дата и причина, "
                                      "каждое с запятой."));
    bool teamOk = false;
    const int team = fields[1].toInt(&teamOk);
    bool pointsOk = false;
    const int points = fields[2].toInt(&pointsOk);
    if (!teamOk || team < 1)
        Refuse(number, QStringLiteral("не указан номер команды, у которой сняты очки."));
    if (!pointsOk || points < 1 || points > MaxDeductionPoints)
        Refuse(number, QStringLiteral("снять можно от 1 до %1 очков.").arg(MaxDeductionPoints));
    // Tested before the new entry is added, so a file may hold exactly MaxDeductions of them.
    if (std::ssize(deductions_) == MaxDeductions)
        Refuse(number, QStringLiteral("в файле больше %1 снятий очков.").arg(MaxDeductions));
    Deduction deduction;
    deduction.points = static_cast<uint8_t>(points);
    // An error from StrToDate is replaced by one that names the line and quotes the date.
    try {
        deduction.date = StrToDate(fields[3]);
    } catch (const LeagueError&) {
        Refuse(number,
               QStringLiteral("неверная дата снятия очков «%1».").arg(ValueInMessage(fields[3])));
    }
    // The reason is the rest: it may hold commas of its own.
    const qsizetype reasonAt =
        fields[0].size() + fields[1].size() + fields[2].size() + fields[3].size() + 4;
    // The 4 counts the commas after the first four fields, and the final 1 drops the comma that
    // ends the line. In "deduction,3,2,12.03.2026,late, again," the reason starts at 9+1+1+10+4 =
    // 25, and 37-25-1 = 11 characters give "late, again". A longer reason is cut to MaxTextLength,
    // not refused.
    deduction.reason =
        body.sliced(reasonAt, body.size() - reasonAt - 1).left(MaxTextLength).toString();
    // The cast alone would wrap 256 to 0, so the stored team is capped at 255. The number as
    // written is kept beside its line number, and finish() checks that one.
    deduction.team = static_cast<uint8_t>(std::min(team, 255));
    deductionTeams_.emplace_back(team, number);
    deductions_.push_back(std::move(deduction));
}

void RulesLinesReader::readZone(QStringView body, int number) {
    // zone, first place, last place, kind, then the name to the line's last comma.
    const QList<QStringView> fields = body.split(u',');
    // The same count as for a deduction: five fields and the empty tail at least, more when the
    // name has commas.
    if (fields.size() < 6 || !fields.last().isEmpty())
        Refuse(number, QStringLiteral("зона таблицы — первое и последнее место, вид и название, "
                                      "каждое с запятой."));
    bool fromOk = false;
    bool toOk = false;
    const int from = fields[1].toInt(&fromOk);
    const int to = fields[2].toInt(&toOk);
    // A zone of a single place, with from equal to to, is allowed. MaxTeams is the outer limit
    // here; the league's real size is checked in finish().
    if (!fromOk || !toOk || from < 1 || to < from || to > MaxTeams)
        Refuse(number, QStringLiteral("неверные места зоны таблицы «%1–%2».")
                           .arg(ValueInMessage(fields[1]), ValueInMessage(fields[2])));
    const std::optional<ZoneKind> kind = ZoneKindFromKey(fields[3]);
    if (!kind)
        Refuse(number,
               QStringLiteral("неизвестный вид зоны таблицы «%1».").arg(ValueInMessage(fields[3])));
    if (std::ssize(rules_.zones) == MaxZones)
        Refuse(number, QStringLiteral("в файле больше %1 зон таблицы.").arg(MaxZones));
    Zone zone;
    zone.from = static_cast<uint8_t>(from);
    zone.to = static_cast<uint8_t>(to);
    zone.kind = *kind;
    // The name is the rest: it may hold commas of its own.
    const qsizetype nameAt =
        fields[0].size() + fields[1].size() + fields[2].size() + fields[3].size() + 4;
    zone.name = body.sliced(nameAt, body.size() - nameAt - 1).left(MaxTextLength).toString();
    // The new zone is compared with those already read, so of two overlapping zones the later line
    // is the one refused. The text is not empty here, which makes text[0] valid.
    if (const QString overlap = ZoneOverlap(rules_.zones, zone); !overlap.isEmpty()) {
        QString text = overlap;
        text[0] = text[0].toLower();
        Refuse(number, text);
    }
    // finish() finds the line of zone i at zoneLines_[i], so both vectors must grow together,
    // after the last check that can refuse the line.
    zoneLines_.push_back(number);
    rules_.zones.push_back(std::move(zone));
}

void RulesLinesReader::readDiscipline(QStringView body, int number) {
    const QList<QStringView> fields = Fields(body, number);
    if (std::exchange(seenDiscipline_, true))
        Refuse(number, QStringLiteral("дисциплина указана второй раз."));
    // Five fields are the word and its four numbers.
    if (fields.size() != 5)
        Refuse(number, QStringLiteral("дисциплина — четыре числа: жёлтые карточки до "
                                      "дисквалификации, матчи за красную, за вторую жёлтую "
                                      "и тур, после которого жёлтые считаются заново."));
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const QStringView field = fields[i + 1];
        // Requiring plain digits keeps out signs and spaces that toInt() would accept. The test
        // for empty is needed because all_of() is true for an empty range, and toInt() clears ok
        // for a number too large for int.
        bool ok = !field.isEmpty() && std::all_of(field.begin(), field.end(),
                                                  [](QChar c) { return c >= u'0' && c <= u'9'; });
        values[i] = ok ? field.toInt(&ok) : 0;
        // The last number is a round and has its own limit; the first three share the limit for
        // matches.
        const int top = i == 3 ? MaxDisciplineRound : MaxDisciplineMatches;
        if (!ok || values[i] > top)
            Refuse(number, i == 3 ? QStringLiteral("тур сброса жёлтых карточек «%1» — число от 0 "
                                                   "до %2.")
                                        .arg(ValueInMessage(field))
                                        .arg(top)
                                  : QStringLiteral("дисциплина: «%1» — не число от 0 до %2.")
                                        .arg(ValueInMessage(field))
                                        .arg(top));
    }
    rules_.discipline =
        DisciplineRules{static_cast<uint8_t>(values[0]), static_cast<uint8_t>(values[1]),
                        static_cast<uint8_t>(values[2]), static_cast<uint8_t>(values[3])};
}

// Keeps the mark with its line number and leaves the regulations alone; the score it belongs to is
// compared later, in finishTech().
void RulesLinesReader::readTech(QStringView body, int number) {
    const QList<QStringView> fields = Fields(body, number);
    if (fields.size() != 3)
        Refuse(number, QStringLiteral("технический результат — номер результата и отметка, "
                                      "каждое с запятой."));
    bool ok = false;
    const int result = fields[1].toInt(&ok);
    if (!ok || result < 1 || result > MaxMatches)
        Refuse(number, QStringLiteral("неверный номер технического результата «%1».")
                           .arg(ValueInMessage(fields[1])));
    const std::optional<TechMark> mark = TechMarkFromKey(fields[2]);
    if (!mark)
        Refuse(number, QStringLiteral("неизвестная отметка технического результата «%1».")
                           .arg(ValueInMessage(fields[2])));
    // A result can be marked once; a second line is refused even with the same mark.
    for (const TechLine& seen : tech_)
        if (seen.result == result)
            Refuse(number,
                   QStringLiteral("результат %1 отмечен техническим второй раз.").arg(result));
    tech_.push_back(TechLine{result, *mark, number});
}

void RulesLinesReader::finishTech(const std::vector<StoredScore>& scores) const {
    for (const TechLine& line : tech_) {
        // This check must come before the lookup below, which would otherwise run past the end of
        // the scores.
        if (line.result > std::ssize(scores))
            Refuse(line.number, QStringLiteral("технический результат %1, а результатов в файле "
                                               "%2.")
                                    .arg(line.result)
                                    .arg(scores.size()));
        // Results count from 1 and the vector from 0, so result 5 is scores[4].
        const StoredScore have = scores[static_cast<size_t>(line.result - 1)];
        const StoredScore counted = TechScore(line.mark);
        // The mark and the written score must agree; neither is corrected from the other, and the
        // message shows both.
        if (have.dom != counted.dom || have.gos != counted.gos)
            Refuse(line.number,
                   QStringLiteral("результат %1 отмечен «%2», но записан со счётом %3:%4, "
                                  "а не %5:%6.")
                       .arg(line.result)
                       .arg(TechMarkText(line.mark))
                       .arg(have.dom)
                       .arg(have.gos)
                       .arg(counted.dom)
                       .arg(counted.gos));
    }
}

// Zones are checked before deductions, so a file with faults in both is refused for the zone.
void RulesLinesReader::finish(int teamCount) const {
    for (size_t i = 0; i < rules_.zones.size(); ++i)
        if (rules_.zones[i].to > teamCount)
            Refuse(zoneLines_[i],
                   QStringLiteral("зона таблицы «%1» (%2) вне лиги из %3 %4.")
                       .arg(ZoneName(rules_.zones[i]), ZonePlacesWords(rules_.zones[i]))
                       .arg(teamCount)
                       .arg(RussianPlural(teamCount, QStringLiteral("команды"),
                                          QStringLiteral("команд"), QStringLiteral("команд"))));
    // Uses the team number as written, not the capped one in the deduction: a line for team 300 is
    // reported as 300.
    for (const auto& [team, number] : deductionTeams_)
        if (team > teamCount)
            Refuse(number,
                   QStringLiteral("снятие очков у команды %1 вне лиги из %2 %3.")
                       .arg(team)
                       .arg(teamCount)
                       .arg(RussianPlural(teamCount, QStringLiteral("команды"),
                                          QStringLiteral("команд"), QStringLiteral("команд"))));
}

}  // namespace tabloved
