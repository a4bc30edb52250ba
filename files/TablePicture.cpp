// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/TablePicture.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QRect>
#include <array>
#include <vector>

#include "files/FileReplace.h"
#include "files/TextLines.h"
#include "league/DateValue.h"
#include "league/HomeAway.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"
#include "league/Zones.h"

namespace tabloved {

namespace {

// Drawn at twice the picture's density, in the picture's own units.
constexpr int kDensity = 2;
constexpr int kMargin = 40;
// Comes to 1080 - 2 * 40 = 1000 units, running from x = 40 to x = 1040; the columns of both
// pictures are made to add up to it.
constexpr int kContent = PictureWidth - 2 * kMargin;
// One row of either picture. The height sums and the drawing loops both use it, so a row drawn
// taller or shorter would no longer match the canvas.
constexpr int kRowHeight = 64;
constexpr int kHeaderHeight = 44;
// Reserved left of the place: the stripe of the team's zone of the table.
constexpr int kZoneStripe = 10;
// The zones' legend: its gap under the table and a line a zone.
constexpr int kLegendGap = 20;
constexpr int kLegendLine = 48;

const QColor kInk(0x1d, 0x23, 0x2b);
const QColor kFaint(0x5f, 0x67, 0x70);
// Fill of every second row, starting with the second one.
const QColor kBand(0xee, 0xf1, 0xf4);
const QColor kRule(0xc9, 0xcf, 0xd6);
// The form's colours, as the pages show them.
const QColor kWin(0x2e, 0x8b, 0x3c);
const QColor kDraw(0x8c, 0x8c, 0x8c);
const QColor kLoss(0xc8, 0x32, 0x2d);

// The program's fonts, by family: Liberation Sans, DejaVu Sans where it is missing.
QFont PictureFont(int pixels, bool bold = false) {
    QFont font;
    // Qt tries the families in order and takes the first one that is installed.
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    // Pixels rather than points, so the size does not depend on the screen's DPI. The painter's
    // scale then enlarges the glyphs along with the rest.
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

// The heading: the league's name (wrapped when long), the day and the
// filter's line. Returns its height; draws only with a painter.
int Heading(QPainter* painter, const League& league, const QString& subtitle, double today) {
    // Runs twice for a picture: first with a null painter, to learn where the rows begin before
    // the canvas exists, then with the painter. Both calls must get the same league, subtitle and
    // day, or the measured height will not fit what is drawn.
    const QFont title = PictureFont(46, true);
    const QFont small = PictureFont(28);
    const QString name =
        CutText(league.LigaName).isEmpty() ? QStringLiteral("Лига") : CutText(league.LigaName);
    // The 10000 units of height leave room for as many wrapped lines as the name needs; the
    // resulting height is what moves the lines below.
    const QRect titleBox =
        QFontMetrics(title).boundingRect(QRect(0, 0, kContent, 10000), Qt::TextWordWrap, name);
    QStringList lines{subtitle + QStringLiteral(" · ") + DateToStr(today)};
    // A filter line makes the heading taller by one lineHeight, which the measuring pass counts
    // too.
    if (const QString filter = FilterCaption(league); !filter.isEmpty()) lines.append(filter);
    const int lineHeight = QFontMetrics(small).height() + 6;
    int y = kMargin;
    if (painter) {
        painter->setFont(title);
        painter->setPen(kInk);
        painter->drawText(QRect(kMargin, y, kContent, titleBox.height()), Qt::TextWordWrap, name);
    }
    // Kept outside the painter check, as is the step in the loop below, so that measuring and
    // drawing advance alike.
    y += titleBox.height() + 10;
    for (const QString& line : lines) {
        if (painter) {
            painter->setFont(small);
            painter->setPen(kFaint);
            painter->drawText(QRect(kMargin, y, kContent, lineHeight), Qt::AlignVCenter,
                              QFontMetrics(small).elidedText(line, Qt::ElideRight, kContent));
        }
        y += lineHeight;
    }
    // Because y started at kMargin, the result includes the top margin and can be used directly as
    // the y of the first thing under the heading.
    return y + 16;
}

// The table's columns, left to right, in the picture's units.
struct Column {
    QString title;
    // Zero for the name column until TableColumns gives it the space left over.
    int width;
    // Horizontal part only; the drawing code adds Qt::AlignVCenter.
    Qt::Alignment align;
};
// Indexes into the columns and into each row's cells. The order must match the initializer in
// TableColumns; kColumns, being last, is their count.
enum { kPlace, kName, kGames, kWins, kDraws, kLosses, kGoals, kPoints, kForm, kColumns };
// Side of a form square. With kFormGap it gives a step of 35 units, so five results need 175 and
// the column takes 5 * 35 + 16 = 191.
constexpr int kFormMark = 32;
constexpr int kFormGap = 3;

std::array<Column, kColumns> TableColumns() {
    std::array<Column, kColumns> columns = {{
        {QStringLiteral("№"), 52, Qt::AlignRight},
        {QStringLiteral("Команда"), 0, Qt::AlignLeft},
        {QStringLiteral("И"), 72, Qt::AlignHCenter},
        {QStringLiteral("В"), 72, Qt::AlignHCenter},
        {QStringLiteral("Н"), 72, Qt::AlignHCenter},
        {QStringLiteral("П"), 72, Qt::AlignHCenter},
        {QStringLiteral("Мячи"), 124, Qt::AlignRight},
        {QStringLiteral("О"), 80, Qt::AlignRight},
        {QStringLiteral("Форма"), 5 * (kFormMark + kFormGap) + 16, Qt::AlignRight},
    }};
    // The name column gets what the others leave. Its own width is still 0 while summing: 10 for
    // the stripe + 52 + 4 * 72 + 124 + 80 + 191 = 745, so the name gets 1000 - 745 = 255. Widening
    // another column narrows the name by as much.
    int fixed = kZoneStripe;
    for (const Column& column : columns) fixed += column.width;
    columns[kName].width = kContent - fixed;
    return columns;
}

// A name in the cell's width: the font made smaller down to a limit, then cut.
void DrawName(QPainter& painter, const QRect& cell, const QString& name, int pixels, bool bold) {
    QFont font = PictureFont(pixels, bold);
    // Steps down a pixel at a time and stops at 22 even if the name is still too wide; the elision
    // below then shortens it. A name that fits at the starting size keeps that size.
    while (font.pixelSize() > 22 && QFontMetrics(font).horizontalAdvance(name) > cell.width() - 6)
        font.setPixelSize(font.pixelSize() - 1);
    painter.setFont(font);
    painter.drawText(cell, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font).elidedText(name, Qt::ElideRight, cell.width()));
}

void DrawForm(QPainter& painter, const QRect& cell, const std::vector<Outcome>& form) {
    painter.setFont(PictureFont(24, true));
    // Sets the marks flush with the cell's right edge; a short form leaves its space on the left.
    // QRect::right() is the last unit inside, hence the + 1, and the final kFormGap takes back the
    // gap after the last mark. With the edge at 1040 and five results, x = 1040 - 175 + 3 = 868,
    // and the last mark spans 1008 to 1040. Nothing clips a longer form, which would run into the
    // points.
    int x = cell.right() + 1 - static_cast<int>(form.size()) * (kFormMark + kFormGap) + kFormGap;
    const int top = cell.top() + (cell.height() - kFormMark) / 2;
    for (const Outcome outcome : form) {
        const QRect mark(x, top, kFormMark, kFormMark);
        const QColor colour = outcome == Outcome::Win    ? kWin
                              : outcome == Outcome::Draw ? kDraw
                                                         : kLoss;
        const QString letter = outcome == Outcome::Win    ? QStringLiteral("В")
                               : outcome == Outcome::Draw ? QStringLiteral("Н")
                                                          : QStringLiteral("П");
        // No pen, so the square has no outline; the pen is set again for the letter. It stays
        // white after the loop, so the caller must choose its own pen before drawing more text.
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(mark, 5, 5);
        painter.setPen(Qt::white);
        painter.drawText(mark, Qt::AlignCenter, letter);
        x += kFormMark + kFormGap;
    }
    painter.setBrush(Qt::NoBrush);
}

// The team's zone as the pages show it: a stripe of its colour in the first
// kZoneStripe units of the row, and a line above the row where one zone
// ends or begins, so the zones read in black and white too.
void DrawZoneOfRow(QPainter& painter, const Regulations& rules, int place, int y) {
    // A null zone means the place belongs to none, and the row gets no stripe. The stripe is 2
    // units narrower than the space reserved, which keeps it off the place column.
    if (const Zone* zone = ZoneOfPlace(rules, place))
        painter.fillRect(QRect(kMargin, y, kZoneStripe - 2, kRowHeight),
                         QColor(ZoneColour(zone->kind)));
    if (ZoneBorderAbove(rules, place)) {
        // The pen is centred on y, so part of the line falls on the row above. Rows are drawn from
        // the top down, so that row's band is already painted and cannot cover it.
        painter.setPen(QPen(kInk, 3));
        painter.drawLine(kMargin, y, kMargin + kContent, y);
    }
}

// Under the table, a line a zone: its mark in its colour, its name and places.
void DrawZoneLegend(QPainter& painter, const Regulations& rules, int y) {
    // Advances kLegendLine for each zone, the same amount TablePicture adds to the height; with no
    // zones it draws nothing.
    for (const Zone& zone : rules.zones) {
        const QRect line(kMargin, y, kContent, kLegendLine);
        painter.setFont(PictureFont(30, true));
        painter.setPen(QColor(ZoneColour(zone.kind)));
        painter.drawText(line, Qt::AlignVCenter | Qt::AlignLeft, QString(ZoneMark(zone.kind)));
        painter.setFont(PictureFont(30));
        painter.setPen(kInk);
        // The words start 44 units in, clear of the mark, so they line up from one zone to the
        // next.
        painter.drawText(line.adjusted(44, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                         ZoneName(zone) + QStringLiteral(" — ") + ZonePlacesWords(zone));
        y += kLegendLine;
    }
}

// A white canvas of the picture's width and the given height, at twice the
// density, with a painter scaled to the picture's units.
QImage Canvas(int height) {
    QImage canvas(PictureWidth * kDensity, height * kDensity, QImage::Format_RGB32);
    // A new QImage has uninitialized pixels, and the pictures do not paint their whole background.
    canvas.fill(Qt::white);
    return canvas;
}

QImage Finished(const QImage& canvas) {
    // Keeps the proportions, so the height also returns to the one passed to Canvas.
    return canvas.scaledToWidth(PictureWidth, Qt::SmoothTransformation);
}

}  // namespace

QImage TablePicture(const League& source, double today) {
    const League league = RankedCopy(source);
    // Indexes into league.Teams in the order the rows are drawn; they are also what RecentForm
    // takes below.
    const std::vector<int> teams = TeamsByPlace(league);
    const int top = Heading(nullptr, league, QStringLiteral("Турнирная таблица"), today);
    // The zones' legend goes under the table, a line a zone.
    const int legendHeight =
        league.Rules.zones.empty()
            ? 0
            : kLegendGap + static_cast<int>(league.Rules.zones.size()) * kLegendLine;
    // Must add up the same steps as the drawing below. With 16 teams and two zones it is top + 44
    // + 1024 + (20 + 96) + 40 = top + 1224.
    const int height =
        top + kHeaderHeight + static_cast<int>(teams.size()) * kRowHeight + legendHeight + kMargin;
    QImage canvas = Canvas(height);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Has to come before the first drawing call, since the coordinates and font sizes below are in
    // the picture's units, not canvas pixels.
    painter.scale(kDensity, kDensity);
    Heading(&painter, league, QStringLiteral("Турнирная таблица"), today);

    const std::array<Column, kColumns> columns = TableColumns();
    // Lays out one line of cells for the header and the rows alike, so titles stand over their
    // values. Cells start at x = 50, after the stripe, and end at 1040.
    const auto cellsOf = [&columns](int y, int rowHeight) {
        std::array<QRect, kColumns> cells;
        int x = kMargin + kZoneStripe;
        for (int c = 0; c < kColumns; ++c) {
            // The name keeps a gap from the place before it.
            const int gap = c == kName ? 18 : 0;
            // The gap is taken out of the name's own width, so the columns after it do not shift:
            // the name cell runs from 120 to 357, and the games start at 357.
            cells[c] = QRect(x + gap, y, columns[c].width - gap, rowHeight);
            x += columns[c].width;
        }
        return cells;
    };
    int y = top;
    painter.setFont(PictureFont(24, true));
    painter.setPen(kFaint);
    const std::array<QRect, kColumns> header = cellsOf(y, kHeaderHeight);
    for (int c = 0; c < kColumns; ++c)
        painter.drawText(header[c], columns[c].align | Qt::AlignVCenter, columns[c].title);
    y += kHeaderHeight;
    painter.setPen(QPen(kRule, 2));
    painter.drawLine(kMargin, y, kMargin + kContent, y);

    for (size_t row = 0; row < teams.size(); ++row) {
        const TTeam& team = league.Teams[teams[row]];
        // The band goes first; painted later, it would cover the zone's stripe.
        if (row % 2 == 1) painter.fillRect(QRect(kMargin, y, kContent, kRowHeight), kBand);
        DrawZoneOfRow(painter, league.Rules, team.place, y);
        const std::array<QRect, kColumns> cells = cellsOf(y, kRowHeight);
        // Needed in each row: the form marks of the row before may have left the pen white.
        painter.setPen(kInk);
        const auto number = [&](int column, const QString& text, bool bold = false) {
            painter.setFont(PictureFont(bold ? 38 : 33));
            painter.drawText(cells[column], Qt::AlignVCenter | columns[column].align, text);
        };
        number(kPlace, NumberText(team.place));
        DrawName(painter, cells[kName], CutText(team.name), 34, false);
        number(kGames, NumberText(team.games));
        number(kWins, NumberText(team.win));
        number(kDraws, NumberText(team.dr));
        number(kLosses, NumberText(team.lost));
        number(kGoals, QStringLiteral("%1:%2").arg(team.winball).arg(team.lostball));
        number(kPoints, PointsText(team), true);
        DrawForm(painter, cells[kForm], RecentForm(league, teams[row]));
        y += kRowHeight;
    }
    DrawZoneLegend(painter, league.Rules, y + kLegendGap);
    // The painter must finish with the canvas before the image is read for scaling.
    painter.end();
    return Finished(canvas);
}

QImage RoundPicture(const League& source, double today) {
    const League league = RankedCopy(source);
    // Zero means no round to show: the subtitle then says that no rounds have been played.
    const int round = LastCountedRound(league);
    const std::vector<TMatch> results = CountedRoundResults(league, round);
    const QString subtitle =
        round > 0 ? QStringLiteral("%1 тур").arg(round) : QStringLiteral("Сыгранных туров нет");
    const int top = Heading(nullptr, league, subtitle, today);
    // No column titles or legend here, so the rows follow the heading directly; without results
    // only the heading and the rule remain.
    const int height = top + static_cast<int>(results.size()) * kRowHeight + kMargin;
    QImage canvas = Canvas(height);
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(kDensity, kDensity);
    Heading(&painter, league, subtitle, today);

    constexpr int kDate = 110;
    constexpr int kScore = 130;
    // Width of each team's name: (1000 - 110 - 130 - 40) / 2 = 360. The row is then 110 + 360 + 20
    // + 130 + 20 + 360 = 1000, with a gap of 20 on each side of the score.
    const int side = (kContent - kDate - kScore - 2 * 20) / 2;
    int y = top;
    painter.setPen(QPen(kRule, 2));
    painter.drawLine(kMargin, y, kMargin + kContent, y);
    for (size_t row = 0; row < results.size(); ++row) {
        const TMatch& match = results[row];
        if (row % 2 == 1) painter.fillRect(QRect(kMargin, y, kContent, kRowHeight), kBand);
        int x = kMargin;
        painter.setPen(kFaint);
        painter.setFont(PictureFont(26));
        painter.drawText(QRect(x + 8, y, kDate - 8, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         DayOfDateValue(match.date).toString(QStringLiteral("dd.MM")));
        x += kDate;
        painter.setPen(kInk);
        // The home team right-aligned against the score, the away team after it.
        QFont font = PictureFont(38);
        const QString home = CutText(league.Teams[match.dom].name);
        const QString away = CutText(league.Teams[match.gos].name);
        // One font serves both names: the away name continues from the size the home name was
        // reduced to, so the two match and the longer one decides. Each row starts again from 38.
        for (const QString& name : {home, away})
            while (font.pixelSize() > 22 && QFontMetrics(font).horizontalAdvance(name) > side - 6)
                font.setPixelSize(font.pixelSize() - 1);
        painter.setFont(font);
        // Taken after the shrinking, so the names are cut by the size they are drawn in.
        const QFontMetrics metrics(font);
        painter.drawText(QRect(x, y, side, kRowHeight), Qt::AlignVCenter | Qt::AlignRight,
                         metrics.elidedText(home, Qt::ElideRight, side));
        x += side + 20;
        painter.setFont(PictureFont(36, true));
        painter.drawText(QRect(x, y, kScore, kRowHeight), Qt::AlignCenter, ScoreOrMark(match));
        x += kScore + 20;
        // The score has switched the painter to its bold font; the away name needs the shared one
        // back.
        painter.setFont(font);
        painter.drawText(QRect(x, y, side, kRowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                         metrics.elidedText(away, Qt::ElideRight, side));
        y += kRowHeight;
    }
    painter.end();
    return Finished(canvas);
}

QByteArray PngBytes(const QImage& picture) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file suffix to choose it by.
    picture.save(&buffer, "PNG");
    return bytes;
}

void WritePicture(const QImage& picture, const QString& path) {
    // The PNG is complete in memory before ReplaceFile is called.
    ReplaceFile(path, PngBytes(picture));
}

}  // namespace tabloved
