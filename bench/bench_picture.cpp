// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a 20-team table written as PNG, against QPainter drawing the
// same text lines into an image of the same size and writing it as PNG: what
// any picture of that table pays for its text and its file alone.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>

#include "files/TablePicture.h"
#include "league/HomeAway.h"
#include "league/LeagueViews.h"
#include "league/Standings.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

constexpr double kToday = 46300;

// The fonts need an application; benchmark_main makes none.
void NeedApplication() {
    static int argc = 1;
    static char name[] = "tabloved_bench";
    static char* argv[] = {name, nullptr};
    static const QGuiApplication application(argc, argv);
}

struct Season {
    QTemporaryDir dir;
    League league = SeasonLeague(20, 38);
};

Season& Shared() {
    static Season season;
    return season;
}

// The picture's text, one line for the heading and one per team.
QStringList TextLines(const League& league) {
    QStringList lines = {league.LigaName, QStringLiteral("Турнирная таблица")};
    for (const int team : TeamsByPlace(league)) {
        const TTeam& row = league.Teams[team];
        QString line = QStringLiteral("%1 %2 %3 %4 %5 %6 %7:%8 %9 ")
                           .arg(row.place)
                           .arg(row.name)
                           .arg(row.games)
                           .arg(row.win)
                           .arg(row.dr)
                           .arg(row.lost)
                           .arg(row.winball)
                           .arg(row.lostball)
                           .arg(PointsText(row));
        for (const Outcome outcome : RecentForm(league, team))
            line += outcome == Outcome::Win    ? QStringLiteral("В")
                    : outcome == Outcome::Draw ? QStringLiteral("Н")
                                               : QStringLiteral("П");
        lines.append(line);
    }
    return lines;
}

void BM_TablePicture(benchmark::State& state) {
    NeedApplication();
    Season& season = Shared();
    const QString path = season.dir.filePath(QStringLiteral("table.png"));
    for (auto _ : state) WritePicture(TablePicture(season.league, kToday), path);
}
BENCHMARK(BM_TablePicture);

void BM_PictureTextLines(benchmark::State& state) {
    NeedApplication();
    Season& season = Shared();
    const QSize size = TablePicture(season.league, kToday).size();
    const QStringList lines = TextLines(season.league);
    const QString path = season.dir.filePath(QStringLiteral("lines.png"));
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(34);
    for (auto _ : state) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        int y = 40;
        for (const QString& line : lines) {
            painter.drawText(QPoint(40, y), line);
            y += 64;
        }
        painter.end();
        image.save(path, "PNG");
    }
}
BENCHMARK(BM_PictureTextLines);

}  // namespace
