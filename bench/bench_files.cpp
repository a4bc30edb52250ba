// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and writing full table and calendar files (32 teams, 736 matches;
// the table also with 800 players and six events a result) against moving the same bytes with a
// plain QFile (and decoding them, and replacing the file atomically), so the cost of parsing and
// formatting shows up on its own.

#include <benchmark/benchmark.h>

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include "FullLeague.h"
#include "files/CalendarFile.h"
#include "files/TableFile.h"

using namespace tabloved;

namespace {

FullLeagueFiles& SharedFiles() {
    static FullLeagueFiles files;
    return files;
}

QByteArray Bytes(const QString& path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

void BM_LoadTable(benchmark::State& state) {
    const QString path = SharedFiles().table;
    for (auto _ : state) {
        League league;
        LoadTable(league, path);
        benchmark::DoNotOptimize(league.TeamCount);
    }
}

void BM_SaveTable(benchmark::State& state) {
    League league = FullLeague();
    const QString path = SharedFiles().dir.filePath(QStringLiteral("saved.ftb"));
    for (auto _ : state) SaveTable(league, path);
}

void BM_LoadCalendar(benchmark::State& state) {
    League league = FullLeague();
    const QString path = SharedFiles().calendar;
    for (auto _ : state) {
        LoadCalendar(league, path);
        benchmark::DoNotOptimize(league.Calendar[1].dom);
    }
}

void BM_SaveCalendar(benchmark::State& state) {
    League league = FullLeague();
    const QString path = SharedFiles().dir.filePath(QStringLiteral("saved.fkl"));
    for (auto _ : state) SaveCalendar(league, path);
}

// The full league with 800 players and 4416 events.
void BM_LoadTablePlayers(benchmark::State& state) {
    const QString path = SharedFiles().tablePlayers;
    for (auto _ : state) {
        League league;
        LoadTable(league, path);
        benchmark::DoNotOptimize(league.People.events.size());
    }
}

void BM_SaveTablePlayers(benchmark::State& state) {
    League league = FullLeagueWithPlayers();
    const QString path = SharedFiles().dir.filePath(QStringLiteral("saved_players.ftb"));
    for (auto _ : state) SaveTable(league, path);
    // The file's size beside the bytes of its lines by kind: each name is in
    // its player's line alone, so the file is no larger than its lines.
    const QByteArray bytes = Bytes(path);
    qsizetype table = 0, players = 0, events = 0, bans = 0;
    for (const QByteArray& line : bytes.split('\n')) {
        if (line.isEmpty()) continue;
        const qsizetype size = line.size() + 1;
        if (line.startsWith("#player,"))
            players += size;
        else if (line.startsWith("#event,"))
            events += size;
        else if (line.startsWith("#ban,"))
            bans += size;
        else
            table += size;
    }
    state.SetLabel(QStringLiteral("file %1 bytes; its lines %2 = table %3 + #player %4 + #event "
                                  "%5 + #ban %6")
                       .arg(bytes.size())
                       .arg(table + players + events + bans)
                       .arg(table)
                       .arg(players)
                       .arg(events)
                       .arg(bans)
                       .toStdString());
}

// The same bytes with plain file calls: the floor the routines above sit on.
void BM_ReadBytesQFile(benchmark::State& state, bool table) {
    const QString path = table ? SharedFiles().table : SharedFiles().calendar;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
}

// Reading the same bytes and decoding them from the code page once: the
// floor of a reader that parses the decoded text in place.
void BM_ReadDecodeQFile(benchmark::State& state, bool table) {
    const QString path = table ? SharedFiles().table : SharedFiles().calendar;
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QStringDecoder decoder("windows-1251");
        const QString text = decoder.decode(file.readAll());
        benchmark::DoNotOptimize(text.constData());
    }
}

// The floors of the table with players: its bytes read and decoded, and
// written with QSaveFile.
void BM_ReadDecodePlayers(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(SharedFiles().tablePlayers);
        file.open(QIODevice::ReadOnly);
        QStringDecoder decoder("windows-1251");
        const QString text = decoder.decode(file.readAll());
        benchmark::DoNotOptimize(text.constData());
    }
}

void BM_WriteBytesQSaveFilePlayers(benchmark::State& state) {
    const QByteArray bytes = Bytes(SharedFiles().tablePlayers);
    const QString path = SharedFiles().dir.filePath(QStringLiteral("atomic_players.bin"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}

void BM_WriteBytesQFile(benchmark::State& state, bool table) {
    const QByteArray bytes = Bytes(table ? SharedFiles().table : SharedFiles().calendar);
    const QString path = SharedFiles().dir.filePath(QStringLiteral("plain.bin"));
    for (auto _ : state) {
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
    }
}

void BM_WriteBytesQSaveFile(benchmark::State& state, bool table) {
    const QByteArray bytes = Bytes(table ? SharedFiles().table : SharedFiles().calendar);
    const QString path = SharedFiles().dir.filePath(QStringLiteral("atomic.bin"));
    for (auto _ : state) {
        QSaveFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        file.commit();
    }
}

BENCHMARK(BM_LoadTable);
BENCHMARK_CAPTURE(BM_ReadBytesQFile, table, true);
BENCHMARK_CAPTURE(BM_ReadDecodeQFile, table, true);
BENCHMARK(BM_SaveTable);
BENCHMARK_CAPTURE(BM_WriteBytesQFile, table, true);
BENCHMARK_CAPTURE(BM_WriteBytesQSaveFile, table, true);
BENCHMARK(BM_LoadTablePlayers);
BENCHMARK(BM_ReadDecodePlayers);
BENCHMARK(BM_SaveTablePlayers);
BENCHMARK(BM_WriteBytesQSaveFilePlayers);
BENCHMARK(BM_LoadCalendar);
BENCHMARK_CAPTURE(BM_ReadBytesQFile, calendar, false);
BENCHMARK_CAPTURE(BM_ReadDecodeQFile, calendar, false);
BENCHMARK(BM_SaveCalendar);
BENCHMARK_CAPTURE(BM_WriteBytesQFile, calendar, false);
BENCHMARK_CAPTURE(BM_WriteBytesQSaveFile, calendar, false);

}  // namespace
