// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <array>

// The faces the main window draws with by its first frame: the window's
// Liberation Sans 9, the grid's DejaVu Sans 8, that face in bold (the style's
// header titles) and the grid's narrow face for texts too wide for a cell
// (ui/StandingsGrid.cpp). Drawing a line in each pays fontconfig and the font
// look-ups the real window pays.
inline QFont WindowFace(const QStringList& families, int points, bool bold = false) {
    QFont font;
    font.setFamilies(families);
    font.setPointSize(points);
    font.setBold(bold);
    return font;
}

inline void DrawWindowFaces(QPainter& painter) {
    const std::array<QFont, 4> faces = {
        WindowFace({QStringLiteral("Liberation Sans")}, 9),
        WindowFace({QStringLiteral("DejaVu Sans")}, 8),
        WindowFace({QStringLiteral("DejaVu Sans")}, 8, true),
        WindowFace({QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Nimbus Sans Narrow"),
                    QStringLiteral("DejaVu Sans Condensed")},
                   8),
    };
    int y = 20;
    for (const QFont& face : faces) {
        painter.setFont(face);
        painter.drawText(12, y, QStringLiteral("Премьер лига России: Команда 1 — 32 очка"));
        y += 20;
    }
}
