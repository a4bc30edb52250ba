// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "league/League.h"

namespace tabloved {

// Pictures of the league for a chat or a post: the table, or the results of
// the last round, as a PNG 1080 pixels wide. Drawn at twice that density
// and scaled down smoothly, so the text stays crisp on a phone. Everything
// under the league's filter; the league is left as it is. They need a
// QGuiApplication (the fonts), but no window.

constexpr int PictureWidth = 1080;

// The table: the league's name, the day `today` (a date value), the filter's
// line when it holds back results, and each team's place, games, wins,
// draws, losses, goals, points and form (the last five results).
QImage TablePicture(const League& league, double today);

// The results of the last round the filter counts (LastCountedRound); a
// round with no result says so.
QImage RoundPicture(const League& league, double today);

// The picture as PNG: the same picture gives the same bytes.
QByteArray PngBytes(const QImage& picture);

// Writes the PNG to path, replacing the file atomically; LeagueError with
// the system's reason when it cannot be written.
void WritePicture(const QImage& picture, const QString& path);

}  // namespace tabloved
