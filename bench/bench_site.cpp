// SPDX-License-Identifier: GPL-3.0-or-later
// Publishing the league's site for a season of 20 teams and 380 results,
// against writing the standings and results reports of the same league once
// (bench/run.sh: at most three times as long). Each publish follows one of
// another round's results, as a secretary's weekly publish does, so every
// page that changes is written again.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <string>
#include <vector>

#include "files/InParallel.h"
#include "files/LeagueSite.h"
#include "files/Reports.h"
#include "files/SeasonsSite.h"
#include "league/Standings.h"
#include "support/InventedPlayers.h"
#include "support/SeasonLeague.h"

using namespace tabloved;

namespace {

const QDateTime kChanged(QDate(2027, 5, 23), QTime(18, 0), Qt::UTC);

// The sizes the site must keep under: the whole folder and its index.
void CountSite(benchmark::State& state, const QString& folder) {
    qint64 total = 0;
    int files = 0;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    for (; it.hasNext(); ++files) total += QFileInfo(it.next()).size();
    const qint64 index = QFileInfo(folder + QStringLiteral("/index.html")).size();
    state.SetLabel(QStringLiteral("site %1 bytes in %2 files / index %3 bytes")
                       .arg(total)
                       .arg(files)
                       .arg(index)
                       .toStdString());
}

void BM_PublishSite(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    // The season with its last round played, and the same a round earlier.
    const std::array<League, 2> leagues = {SeasonLeague(20, 38), SeasonLeague(20, 37)};
    PublishSite(leagues[1], {false, kChanged}, folder);
    size_t i = 0;
    for (auto _ : state) {
        PublishSite(leagues[i % 2], {false, kChanged}, folder);
        ++i;
    }
    PublishSite(leagues[0], {false, kChanged}, folder);
    CountSite(state, folder);
}

// The same publish of a league with its players (25 a team, six events in
// each result): scorers and discipline pages, squads on the team pages and
// scorers under the results; against the same yardstick (bench/run.sh).
void BM_PublishSitePlayers(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    std::array<League, 2> leagues = {SeasonLeague(20, 38), SeasonLeague(20, 37)};
    for (League& league : leagues) AddInventedPlayers(league, 25, 6);
    PublishSite(leagues[1], {false, kChanged}, folder);
    size_t i = 0;
    for (auto _ : state) {
        PublishSite(leagues[i % 2], {false, kChanged}, folder);
        ++i;
    }
    PublishSite(leagues[0], {false, kChanged}, folder);
    CountSite(state, folder);
}

// The publish's floor on this file system: the files that change, their bytes
// made beforehand, each written beside its place (its write to disk started,
// which makes the rename over the old file cheaper) and then renamed over it,
// as many at once as the publish does (InParallel), with the fewest system
// calls and nothing else: no page made, no previous file read or kept, no
// folder checked. No publish of the same files takes less; bench/run.sh shows
// it against the same yardstick.
void BM_PublishSiteFloor(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    const std::array<League, 2> leagues = {SeasonLeague(20, 38), SeasonLeague(20, 37)};
    PublishSite(leagues[1], {false, kChanged}, folder);
    struct Written {
        std::string temporary, path;
        QByteArray bytes;
    };
    std::array<std::vector<Written>, 2> changed;
    const std::array<std::vector<SiteFile>, 2> sites = {SiteFiles(leagues[0], {false, kChanged}),
                                                        SiteFiles(leagues[1], {false, kChanged})};
    for (size_t f = 0; f < sites[0].size(); ++f) {
        if (sites[0][f].bytes == sites[1][f].bytes) continue;
        for (size_t v = 0; v < 2; ++v) {
            const QString path = folder + u'/' + sites[v][f].name;
            changed[v].push_back({QFile::encodeName(path + QStringLiteral(".new")).toStdString(),
                                  QFile::encodeName(path).toStdString(), sites[v][f].bytes});
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        const std::vector<Written>& files = changed[i++ % 2];
        InParallel(files.size(), [&files](size_t k) {
            const int fd = ::open(files[k].temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            (void)!::write(fd, files[k].bytes.constData(),
                           static_cast<size_t>(files[k].bytes.size()));
            (void)::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
            ::close(fd);
        });
        InParallel(files.size(), [&files](size_t k) {
            ::rename(files[k].temporary.c_str(), files[k].path.c_str());
        });
    }
    state.SetLabel(QStringLiteral("%1 files").arg(changed[0].size()).toStdString());
}

// Three leagues of 20 teams published into one site (two divisions of this
// season and the top one of the season before, the same clubs in each, so
// that every team's page links to two more), each run after another round's
// results of every league, so every page of each changes; against the
// yardstick of one league tripled (bench/run.sh).
void BM_PublishThreeLeagues(benchmark::State& state) {
    const QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("site"));
    const auto leagues = [](int played) {
        std::vector<SiteLeague> site;
        for (const char* name :
             {"Высшая лига 2026/27", "Первая лига 2026/27", "Высшая лига 2025/26"}) {
            League league = SeasonLeague(20, played);
            league.LigaName = QString::fromUtf8(name);
            site.push_back({league, {}});
        }
        return site;
    };
    const std::array<std::vector<SiteLeague>, 2> sites = {leagues(38), leagues(37)};
    PublishSeasonsSite(sites[1], {false, kChanged}, folder);
    size_t i = 0;
    for (auto _ : state) {
        PublishSeasonsSite(sites[i % 2], {false, kChanged}, folder);
        ++i;
    }
    PublishSeasonsSite(sites[0], {false, kChanged}, folder);
    CountSite(state, folder);
}

// Of it, the pages made in memory, nothing written.
void BM_SiteFiles(benchmark::State& state) {
    const League league = SeasonLeague(20, 38);
    for (auto _ : state) benchmark::DoNotOptimize(SiteFiles(league, {false, kChanged}));
}

void BM_StandingsAndResultsReports(benchmark::State& state) {
    const QTemporaryDir dir;
    League league = SeasonLeague(20, 38);
    std::vector<GridRow> rows(21);
    rows[0] = HeaderTexts();
    RecalcTable(league, [&rows](int row, const TTeam& team) {
        rows[static_cast<size_t>(row)] = TeamRowCells(team);
    });
    const QString table = dir.filePath(QStringLiteral("table.html"));
    league.ReportFile = dir.filePath(QStringLiteral("results.html"));
    for (auto _ : state) {
        WriteTableHtml(league, rows, table);
        WriteResultsHtml(league);
    }
}

}  // namespace

BENCHMARK(BM_PublishSite);
BENCHMARK(BM_PublishSitePlayers);
BENCHMARK(BM_PublishSiteFloor);
BENCHMARK(BM_PublishThreeLeagues);
BENCHMARK(BM_SiteFiles);
BENCHMARK(BM_StandingsAndResultsReports);
