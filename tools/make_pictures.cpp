// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's pictures into ui/icons/: the twelve menu and tab icons,
// the button pictures, the program icon in each size (tabloved-<n>.png) and
// the About picture. Not part of the program's build; configure with
// -DTABLOVED_TOOLS=ON and run it again after changing a drawing:
//
//   cmake --build build --target draw_pictures

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Paints pictures with QPainter into images held in memory and writes each one to a folder. Small
// drawing functions share one convention: they take a painter, set the pen and brush they need
// before painting and leave them changed, so they can be layered freely and later calls cover
// earlier ones. The icon and button tables combine them on a 16-unit square, while the two larger
// pictures set up their own images and reuse the ball. The entry function walks both tables, then
// the larger pictures, and turns any failed write into the exit code.
const QColor kOutline(40, 40, 40);
const QColor kGreen(0, 128, 0);
const QColor kLightGreen(80, 180, 80);
const QColor kPitch(46, 139, 58);
const QColor kBlue(30, 80, 170);
const QColor kPaper(255, 251, 240);
const QColor kRed(200, 40, 40);
const QColor kYellow(240, 200, 60);

using Drawing = std::function<void(QPainter&)>;

bool Save(const QImage& image, const QString& path, int quality = -1) {
    // With no format given, Qt picks one from the file name's suffix; a quality of -1 means that
    // format's default.
    if (image.save(path, nullptr, quality)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

// A 16 x 16 picture on a transparent ground.
QImage Icon(const Drawing& draw) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared before anything is blended
    // onto it.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p);
    return image;
}

// Round caps and joins keep line ends and corners soft at 16 pixels; a cap adds half the width
// beyond each end point.
QPen Pen(const QColor& color, qreal width = 1.0) {
    return QPen(color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// A football: white with dark patches.
void Ball(QPainter& p, QPointF centre, qreal radius) {
    // The highlight sits up and to the left of the centre. The far rim is about 1.47 radii from
    // it, so the gradient has already reached its full grey there.
    QRadialGradient shade(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
    shade.setColorAt(0, Qt::white);
    shade.setColorAt(1, QColor(200, 200, 200));
    // The outline grows with the ball: about 1 unit at radius 6.8 and about 7 at radius 50.
    p.setPen(Pen(kOutline, radius / 7));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.setPen(Qt::NoPen);
    p.setBrush(kOutline);
    // Draws a five-cornered patch. With y running downwards, the quarter turn taken off puts the
    // first corner at the top; a turn of M_PI points it down instead.
    auto pentagon = [&](QPointF c, qreal r, qreal turn) {
        QPolygonF poly;
        for (int i = 0; i < 5; ++i) {
            const qreal a = turn + i * 2 * M_PI / 5 - M_PI / 2;
            poly << c + QPointF(r * std::cos(a), r * std::sin(a));
        }
        p.drawPolygon(poly);
    };
    pentagon(centre, radius * 0.36, 0);
    // Five patches sit around the middle one, all turned the same way. The top one's flat side
    // lies at 0.86 + 0.26 * cos 36° = 1.07 radii, which meets the outer edge of the outline at 1 +
    // 1/14.
    for (int i = 0; i < 5; ++i) {
        const qreal a = i * 2 * M_PI / 5 - M_PI / 2;
        pentagon(centre + QPointF(radius * 0.86 * std::cos(a), radius * 0.86 * std::sin(a)),
                 radius * 0.26, M_PI);
    }
}

// A sheet of paper with a folded corner.
void Sheet(QPainter& p, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    // The corner is cut by 3 units whatever the sheet's size, so the rectangle must be wider and
    // higher than that.
    path.lineTo(r.right() - 3, r.top());
    path.lineTo(r.right(), r.top() + 3);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(Pen(kOutline));
    p.setBrush(Qt::white);
    p.drawPath(path);
    // These two lines close the cut corner into the folded flap.
    p.drawLine(QPointF(r.right() - 3, r.top()), QPointF(r.right() - 3, r.top() + 3));
    p.drawLine(QPointF(r.right() - 3, r.top() + 3), QPointF(r.right(), r.top() + 3));
}

// A small standings grid: a green header row and lines.
void Grid(QPainter& p, QRectF r, int rows, int columns) {
    p.setPen(Pen(kOutline));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kLightGreen);
    // Both counts are divisors and must be above zero.
    const qreal rowHeight = r.height() / rows;
    // The half-unit inset spares the inner half of the 1-unit outline. For 12 units in 4 rows the
    // green runs from 0.5 to 3, just up to the first row line.
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, rowHeight - 0.5));
    p.setPen(Pen(QColor(90, 90, 90), 0.8));
    // Counting starts at 1 because the outline already draws the outer edges.
    for (int i = 1; i < rows; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * rowHeight),
                   QPointF(r.right(), r.top() + i * rowHeight));
    const qreal columnWidth = r.width() / columns;
    for (int i = 1; i < columns; ++i)
        p.drawLine(QPointF(r.left() + i * columnWidth, r.top()),
                   QPointF(r.left() + i * columnWidth, r.bottom()));
}

void Plus(QPainter& p, QPointF centre, qreal arm) {
    QPainterPath path;
    // This is half a bar's thickness: an arm of 4 gives bars 8 long and 3.36 thick.
    const qreal w = arm * 0.42;
    path.addRect(QRectF(centre.x() - arm, centre.y() - w, 2 * arm, 2 * w));
    path.addRect(QRectF(centre.x() - w, centre.y() - arm, 2 * w, 2 * arm));
    // The bars overlap in the middle, which the default odd-even rule would leave as a hole.
    // Simplifying the path then merges both into one outline, so no edges are drawn inside the
    // cross.
    path.setFillRule(Qt::WindingFill);
    p.setPen(Pen(QColor(0, 80, 0), 1));
    p.setBrush(QColor(60, 190, 60));
    p.drawPath(path.simplified());
}

void Calendar(QPainter& p, QRectF r) {
    p.setPen(Pen(kOutline));
    p.setBrush(Qt::white);
    p.drawRect(r);
    p.setPen(Qt::NoPen);
    p.setBrush(kRed);
    p.drawRect(QRectF(r.left() + 0.5, r.top() + 0.5, r.width() - 1, 3.5));
    p.setBrush(QColor(90, 90, 90));
    // The columns spread with the width: 13 units give a step of 2.5, so the squares start 2, 4.5,
    // 7 and 9.5 from the left.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(
                QRectF(r.left() + 2 + col * (r.width() - 3) / 4, r.top() + 6 + row * 3, 1.6, 1.6));
    // The two rings stand 1.5 units above the rectangle, so callers must leave room there; a top
    // of 2.5 puts their ends at 1.
    p.setPen(Pen(kOutline, 1.2));
    p.drawLine(QPointF(r.left() + 3, r.top() - 1.5), QPointF(r.left() + 3, r.top() + 1.5));
    p.drawLine(QPointF(r.right() - 3, r.top() - 1.5), QPointF(r.right() - 3, r.top() + 1.5));
}

// Takes no position: the coordinates are fixed for the 16-unit icon square.
void Floppy(QPainter& p) {
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12.5, 1.5);
    body.lineTo(14.5, 3.5);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    p.setPen(Pen(QColor(10, 30, 80)));
    p.setBrush(kBlue);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 2, 8, 5));
    p.setBrush(kBlue);
    p.drawRect(QRectF(9.5, 2.8, 1.6, 3.4));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(3.5, 9.5, 9, 5));
    p.setPen(Pen(QColor(150, 150, 150), 0.8));
    p.drawLine(QPointF(5, 11.5), QPointF(11, 11.5));
    p.drawLine(QPointF(5, 13.2), QPointF(11, 13.2));
}

void Arrow(QPainter& p, bool up) {
    // The two outlines mirror each other about y = 8, so a corner at 9 in one is at 7 in the
    // other; change them together.
    QPolygonF head;
    if (up)
        head << QPointF(8, 2) << QPointF(14, 9) << QPointF(10.5, 9) << QPointF(10.5, 14)
             << QPointF(5.5, 14) << QPointF(5.5, 9) << QPointF(2, 9);
    else
        head << QPointF(8, 14) << QPointF(14, 7) << QPointF(10.5, 7) << QPointF(10.5, 2)
             << QPointF(5.5, 2) << QPointF(5.5, 7) << QPointF(2, 7);
    // The gradient spans the icon rather than the arrow, so both directions are lit from the upper
    // left.
    QLinearGradient fill(0, 0, 16, 16);
    fill.setColorAt(0, QColor(90, 200, 90));
    fill.setColorAt(1, QColor(0, 120, 0));
    p.setPen(Pen(QColor(0, 70, 0)));
    p.setBrush(fill);
    p.drawPolygon(head);
}

// The origin is the upper left corner of a box 9 by 7 units times the scale, and the stroke
// reaches 1.1 times the scale beyond it. Scale 1.2 at (2.5, 3.5) ends at x = 13.3 and y = 11.9.
void Tick(QPainter& p, QPointF origin, qreal scale, const QColor& color) {
    QPainterPath path;
    path.moveTo(origin + QPointF(0, 4) * scale);
    path.lineTo(origin + QPointF(3, 7) * scale);
    path.lineTo(origin + QPointF(9, 0) * scale);
    p.setPen(QPen(color, 2.2 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // A brush would fill the open path as if it were closed, turning the tick into a triangle.
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

void Round(QPainter& p, const QColor& color, const QString& letter, bool serif) {
    QRadialGradient shade(QPointF(6, 5), 11);
    shade.setColorAt(0, color.lighter(150));
    shade.setColorAt(1, color);
    p.setPen(Pen(color.darker(150)));
    p.setBrush(shade);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    // If the family is not installed Qt substitutes another, so the letter's shape depends on the
    // machine that draws it.
    QFont font(serif ? QStringLiteral("Liberation Serif") : QStringLiteral("Liberation Sans"));
    // A size in pixels keeps the letter independent of the screen's resolution.
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    p.setPen(Qt::white);
    p.drawText(QRectF(0, 0.5, 16, 16), Qt::AlignCenter, letter);
}

// An entry's position is the number in its file name, so reordering renames pictures. The button
// table also takes entries 1 and 4 by position.
const Drawing kIcons[12] = {
    // 0: results, a ball
    [](QPainter& p) { Ball(p, QPointF(8, 8), 6.8); },
    // 1: new table, a sheet with a grid and a plus
    [](QPainter& p) {
        Grid(p, QRectF(1.5, 1.5, 12, 12), 4, 3);
        // The arm ends at 15.5 and its outline adds half a unit, so the plus just touches the
        // icon's edge at 16.
        Plus(p, QPointF(11.5, 11.5), 4);
    },
    // 2: editor, a pencil over a sheet
    [](QPainter& p) {
        Sheet(p, QRectF(1.5, 1.5, 10, 13));
        p.setPen(Pen(QColor(150, 150, 150), 0.8));
        for (int i = 0; i < 4; ++i) p.drawLine(QPointF(3.5, 5 + 2.5 * i), QPointF(8, 5 + 2.5 * i));
        // The pencil is drawn upright around its own origin and turned as a whole; restoring the
        // painter afterwards drops the shift and the turn.
        p.save();
        p.translate(10.5, 9);
        // A positive angle turns clockwise here, so the tip at (0, 5.5) lands near (6.6, 12.9), at
        // the lower left.
        p.rotate(45);
        p.setPen(Pen(kOutline, 0.9));
        p.setBrush(kYellow);
        p.drawRect(QRectF(-1.8, -7, 3.6, 9));
        p.setBrush(QColor(230, 120, 120));
        p.drawRect(QRectF(-1.8, -8.5, 3.6, 1.5));
        QPolygonF tip;
        tip << QPointF(-1.8, 2) << QPointF(1.8, 2) << QPointF(0, 5.5);
        p.setBrush(QColor(240, 210, 170));
        p.drawPolygon(tip);
        p.restore();
    },
    // 3: calendar
    [](QPainter& p) { Calendar(p, QRectF(1.5, 2.5, 13, 12)); },
    // 4: save, a floppy disk
    [](QPainter& p) { Floppy(p); },
    // 5: exit, an open door and an arrow
    [](QPainter& p) {
        p.setPen(Pen(kOutline));
        p.setBrush(QColor(235, 235, 235));
        p.drawRect(QRectF(1.5, 1.5, 8, 13));
        QPolygonF door;
        // The left edge is the hinge and matches the frame; the free edge hangs lower, which makes
        // the door look swung open.
        door << QPointF(1.5, 1.5) << QPointF(6.5, 3.5) << QPointF(6.5, 15.5) << QPointF(1.5, 14.5);
        p.setBrush(QColor(150, 90, 40));
        p.drawPolygon(door);
        p.setBrush(kYellow);
        p.drawEllipse(QPointF(5.2, 9), 0.7, 0.7);
        p.setPen(Pen(kRed, 2));
        p.drawLine(QPointF(8.5, 8), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 5.5), QPointF(14, 8));
        p.drawLine(QPointF(11.5, 10.5), QPointF(14, 8));
    },
    // 6: open, a folder
    [](QPainter& p) {
        p.setPen(Pen(QColor(120, 90, 10)));
        p.setBrush(QColor(220, 170, 40));
        QPainterPath back;
        back.moveTo(1.5, 3.5);
        back.lineTo(6, 3.5);
        back.lineTo(7.5, 5);
        back.lineTo(13.5, 5);
        back.lineTo(13.5, 13.5);
        back.lineTo(1.5, 13.5);
        back.closeSubpath();
        p.drawPath(back);
        QPolygonF front;
        // The front is painted over the back and leans to the right at the top, so the folder
        // looks open.
        front << QPointF(1.5, 13.5) << QPointF(4, 7.5) << QPointF(15.5, 7.5) << QPointF(13.5, 13.5);
        p.setBrush(QColor(250, 210, 90));
        p.drawPolygon(front);
    },
    // 7: help
    [](QPainter& p) { Round(p, QColor(30, 100, 200), QStringLiteral("?"), false); },
    // 8: standings table
    [](QPainter& p) { Grid(p, QRectF(2.5, 2.5, 12, 12), 4, 3); },
    // 9: information
    [](QPainter& p) { Round(p, QColor(30, 100, 200), QStringLiteral("i"), true); },
    // 10: feedback, an envelope
    [](QPainter& p) {
        p.setPen(Pen(kOutline));
        p.setBrush(kPaper);
        p.drawRect(QRectF(1.5, 3.5, 13, 9));
        p.drawLine(QPointF(1.5, 3.5), QPointF(8, 9));
        p.drawLine(QPointF(14.5, 3.5), QPointF(8, 9));
        p.setPen(Pen(QColor(150, 150, 150), 0.8));
        p.drawLine(QPointF(1.5, 12.5), QPointF(6, 8));
        p.drawLine(QPointF(14.5, 12.5), QPointF(10, 8));
    },
    // 11: results report, a list on a sheet
    [](QPainter& p) {
        Sheet(p, QRectF(2.5, 1.5, 11, 13));
        for (int i = 0; i < 4; ++i) {
            const qreal y = 4.5 + 2.6 * i;
            // The dot needs no pen and the line needs one, so both are set again on every pass.
            p.setPen(Qt::NoPen);
            p.setBrush(kGreen);
            p.drawEllipse(QPointF(5, y), 0.9, 0.9);
            p.setPen(Pen(QColor(90, 90, 90), 0.9));
            p.drawLine(QPointF(6.8, y), QPointF(11, y));
        }
    },
};

struct Button {
    const char* file;
    Drawing draw;
};

// Entries copied from the icon table are copied while this table is initialised, so it must stay
// below that one in the same source file.
const Button kButtons[] = {
    {"btn_new_table.png", kIcons[1]},
    {"btn_add.png", [](QPainter& p) { Plus(p, QPointF(8, 8), 6); }},
    {"btn_enter.png",
     [](QPainter& p) {
         // The ball comes first so that the tick lies on top of it.
         Ball(p, QPointF(6.5, 6.5), 5.3);
         Tick(p, QPointF(6.5, 7.5), 0.85, QColor(0, 140, 0));
     }},
    {"btn_new_calendar.png",
     [](QPainter& p) {
         Calendar(p, QRectF(0.5, 2.5, 12, 11));
         Plus(p, QPointF(11.5, 11.5), 4);
     }},
    {"btn_save.png", kIcons[4]},
    {"btn_apply.png", [](QPainter& p) { Tick(p, QPointF(2.5, 3.5), 1.2, QColor(0, 140, 0)); }},
    {"arrow_up.png", [](QPainter& p) { Arrow(p, true); }},
    {"arrow_down.png", [](QPainter& p) { Arrow(p, false); }},
};

// The program icon, drawn on a 256-unit square and scaled to the size asked for.
QImage ProgramIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // From here on all coordinates, pen widths and font sizes are in 256ths of the side: at size
    // 64 the ball's radius of 50 becomes 12.5 pixels.
    p.scale(size / 256.0, size / 256.0);

    QLinearGradient grass(0, 0, 0, 256);
    grass.setColorAt(0, QColor(70, 170, 80));
    grass.setColorAt(1, QColor(20, 110, 40));
    p.setPen(QPen(QColor(10, 70, 20), 6));
    p.setBrush(grass);
    p.drawRoundedRect(QRectF(8, 8, 240, 240), 40, 40);

    // The standings sheet.
    const QRectF sheet(40, 36, 150, 184);
    p.setPen(QPen(QColor(30, 30, 30), 5));
    p.setBrush(kPaper);
    p.drawRect(sheet);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    // The inset of 2.5 is half the sheet's pen width and keeps the outline visible.
    p.drawRect(QRectF(sheet.left() + 2.5, sheet.top() + 2.5, sheet.width() - 5, 30));
    p.setPen(QPen(QColor(120, 120, 120), 3));
    for (int i = 1; i < 6; ++i) {
        // Six rows of 25.3 below the 32-unit header make 183.8, which fills the sheet's height of
        // 184.
        const qreal y = sheet.top() + 32 + i * 25.3;
        p.drawLine(QPointF(sheet.left(), y), QPointF(sheet.right(), y));
    }
    p.drawLine(QPointF(sheet.left() + 30, sheet.top() + 32),
               QPointF(sheet.left() + 30, sheet.bottom()));
    p.drawLine(QPointF(sheet.right() - 36, sheet.top() + 32),
               QPointF(sheet.right() - 36, sheet.bottom()));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(18);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(0, 100, 0));
    for (int i = 0; i < 6; ++i) {
        const QRectF cell(sheet.left(), sheet.top() + 32 + i * 25.3, 30, 25.3);
        p.drawText(cell, Qt::AlignCenter, QString::number(i + 1));
    }
    p.setPen(QPen(QColor(0, 100, 0), 6, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 6; ++i) {
        const qreal y = sheet.top() + 32 + i * 25.3 + 12.6;
        // The bars stand for team names and shorten by 7 a row, from 60 to 25. The longest ends
        // 102 from the left, short of the column line at 114.
        p.drawLine(QPointF(sheet.left() + 42, y), QPointF(sheet.left() + 42 + 60 - 7 * i, y));
    }

    // Drawn last so that it covers the sheet's lower right corner.
    Ball(p, QPointF(184, 182), 50);
    return image;
}

// The About picture: a football pitch with a small table and the program's name.
QImage AboutPicture() {
    // The picture is saved as JPEG, which has no transparency, so the image has no alpha. It needs
    // no clearing either: eleven stripes of 25 cover the full width of 275.
    QImage image(275, 106, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    for (int i = 0; i < 11; ++i)
        p.fillRect(QRectF(i * 25, 0, 25, 106), i % 2 ? QColor(52, 150, 62) : QColor(44, 134, 54));
    // Translucent white in the middle turns into translucent black outwards, brightening and
    // darkening the stripes without hiding them.
    QRadialGradient light(QPointF(137, 30), 190);
    light.setColorAt(0, QColor(255, 255, 255, 40));
    light.setColorAt(1, QColor(0, 0, 0, 60));
    p.fillRect(image.rect(), light);

    p.setPen(QPen(QColor(255, 255, 255, 210), 2));
    // Without this the rectangles and the circle could be filled and hide the grass.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6, 6, 263, 94));
    p.drawLine(QPointF(137.5, 6), QPointF(137.5, 100));
    p.drawEllipse(QPointF(137.5, 53), 20, 20);
    // The markings mirror about x = 137.5: a box ending at 36 on the left starts at 275 - 36 = 239
    // on the right.
    p.drawRect(QRectF(6, 25, 30, 56));
    p.drawRect(QRectF(239, 25, 30, 56));
    p.drawRect(QRectF(6, 40, 11, 26));
    p.drawRect(QRectF(258, 40, 11, 26));
    p.setBrush(QColor(255, 255, 255, 210));
    p.drawEllipse(QPointF(137.5, 53), 2, 2);

    // A small standings table on the left half.
    const QRectF table(22, 18, 76, 70);
    p.setPen(QPen(QColor(20, 60, 20), 1));
    p.setBrush(QColor(255, 251, 240, 235));
    p.drawRect(table);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 128));
    // The header ends 11.5 below the table's top; the five rows start at 12 and end at 69.5 of the
    // 70 units.
    p.drawRect(QRectF(table.left() + 0.5, table.top() + 0.5, table.width() - 1, 11));
    QFont small(QStringLiteral("DejaVu Sans"));
    small.setPixelSize(8);
    p.setFont(small);
    p.setPen(Qt::white);
    p.drawText(QRectF(table.left() + 2, table.top(), table.width() - 4, 12),
               Qt::AlignVCenter | Qt::AlignLeft, QStringLiteral("М  Команда     О"));
    const char* const points[] = {"42", "39", "35", "30", "27"};
    for (int i = 0; i < 5; ++i) {
        const qreal y = table.top() + 12 + i * 11.5;
        p.setPen(QPen(QColor(170, 170, 150), 0.7));
        // The first row needs no line, as the header's lower edge already separates it.
        if (i > 0) p.drawLine(QPointF(table.left(), y), QPointF(table.right(), y));
        p.setPen(QColor(0, 110, 0));
        p.drawText(QRectF(table.left() + 3, y, 10, 11.5), Qt::AlignVCenter, QString::number(i + 1));
        p.drawText(QRectF(table.left() + 50, y, 23, 11.5), Qt::AlignVCenter | Qt::AlignRight,
                   QString::fromLatin1(points[i]));
        p.setPen(QPen(QColor(0, 110, 0, 140), 2.5, Qt::SolidLine, Qt::RoundCap));
        // The bars shrink from 28 to 16 units and end before the points column, which starts at
        // 50.
        p.drawLine(QPointF(table.left() + 16, y + 6), QPointF(table.left() + 44 - 3 * i, y + 6));
    }

    Ball(p, QPointF(240, 80), 11);

    // The program's name with a soft shadow.
    QFont title(QStringLiteral("Liberation Serif"));
    title.setPixelSize(34);
    title.setBold(true);
    title.setItalic(true);
    p.setFont(title);
    const QRectF titleRect(100, 22, 170, 44);
    // The half-transparent copy must come first, so that the yellow title covers all of it but the
    // offset edge.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(titleRect.translated(2, 2), Qt::AlignCenter, QStringLiteral("Табловед"));
    p.setPen(QColor(255, 255, 0));
    p.drawText(titleRect, Qt::AlignCenter, QStringLiteral("Табловед"));
    return image;
}

}  // namespace

int main(int argc, char* argv[]) {
    // Qt needs an application object before fonts can be used, so it is made before any drawing
    // with text.
    QGuiApplication app(argc, argv);
    // The folder must already exist, because saving an image creates no directories. Without an
    // argument the current one is used.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    // Combined with &=, which does not short-circuit, so after one failed write the remaining
    // pictures are still drawn and saved.
    bool ok = true;
    // The bound must match the icon table's size; numbers are padded to two digits, giving
    // icon00.png to icon11.png.
    for (int i = 0; i < 12; ++i)
        ok &= Save(Icon(kIcons[i]),
                   folder.filePath(QStringLiteral("icon%1.png").arg(i, 2, 10, QLatin1Char('0'))));
    for (const Button& button : kButtons)
        ok &= Save(Icon(button.draw), folder.filePath(QString::fromLatin1(button.file)));
    ok &= Save(ProgramIcon(64), folder.filePath(QStringLiteral("tabloved-64.png")));
    ok &= Save(ProgramIcon(256), folder.filePath(QStringLiteral("tabloved-256.png")));
    ok &= Save(AboutPicture(), folder.filePath(QStringLiteral("about.jpg")), 92);
    // A single failed write is enough for a non-zero exit code, which lets a build target notice
    // it.
    return ok ? 0 : 1;
}
