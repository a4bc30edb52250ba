#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the project and prints one table: each figure beside its yardstick,
# their ratio and the target (a row without one only shows where time goes).
#
#   standings   RecalcTable on a full league (32 teams, 736 results) against
#               only summing the same results (tabloved_bench); the default
#               regulations (target) and, no target, head-to-head first
#   files       loading full table and calendar files against reading the same
#               bytes with a plain QFile and decoding them once (and, no
#               target, against the plain read alone); saving them against
#               writing the same bytes with QSaveFile and a plain QFile
#               (tabloved_bench); the same for the full table with its players
#               (25 a team, six events in each result), and the file's size
#               beside the bytes of its lines
#   CSV import  380 results of a 20-team season read, checked, added and the
#               table recalculated, against a plain reader of the same file
#               that reads, decodes and parses the same rows as simply as the
#               table file's reader parses its lines and recalculates the same
#               (tabloved_bench)
#   new season  the next season made from a full league (32 teams, 736
#               results; three teams out, three in) against a hundredth of a
#               second (tabloved_bench)
#   pages       every report page and export for a full league, written to its
#               file, against writing that page's own bytes with QSaveFile, wall
#               time (target) and CPU time (no target) (tabloved_bench)
#   site        the league's site of a 20-team season (380 results) published
#               into its folder, each run after another round's results so
#               every changed page is written again, against writing the
#               standings and results reports of the same league once (target);
#               of it, the pages made in memory (no target); its floor, the
#               same changed files written and renamed into place alone, as
#               many at once, their bytes made beforehand (no target); the
#               site's and its index's sizes; the same season with its players
#               (25 a team, six events in each result) published the same way,
#               against the same yardstick (target); three such leagues published
#               into one site (two divisions and the season before, each
#               folder's pages changed every run) against that yardstick
#               tripled (target)
#   players     the scorers, discipline and suspensions lists of a full league
#               (32 teams of 25 players, 736 results with six events each)
#               against a loop that only sums the same events of the counted
#               results into each player's goals and cards (no target); the
#               three pages made in memory, and the same sums with the scorers
#               sorted by name, against the same loop (no target); the lists
#               against that floor, the sums sorted by name (target)
#               (tabloved_bench)
#   picture     the picture of a 20-team table drawn and written as PNG,
#               against QPainter drawing the same text lines into an image of
#               the same size and writing it as PNG (tabloved_bench)
#   open        table + calendar of a full league opened through the window's
#               menu until painted, against LoadTable + LoadCalendar alone
#               (window_open); then that time split into the two commands
#               (against the two loads) and the window's repaint after them
#               (against a forced repaint of the same widgets with nothing
#               changed)
#   enter       one result entered with «Ввести» on a full league (32 teams,
#               720 results) until the grid is repainted, against the same
#               RecalcTable with its row texts plus a bare repaint of the cells
#               that changed (window_enter)
#   undo        «Отменить» of that result until repainted, against the «Ввести»
#               that entered it (window_undo)
#   sheet       «Протокол матча…» of a result of a full league with its players
#               (25 a team, six events in each result) opened through the menu
#               until the dialog has painted, against an empty dialog of the
#               same widgets, its form alone, opened and painted (window_sheet)
#   start-up    whole processes under Xvfb, from start until the window has
#               painted its first frame: the program (tabloved_startup, itself
#               with a main that ends there) against a bare Qt window of the
#               same size showing a line of text in each of the window's faces
#               (font_window), and, no target, against the same window empty
#               (bare_window); its floor, the main window's form alone as uic
#               builds it with a line drawn in each of those faces, shown
#               (form_window), against the window with fonts (no target), and
#               the program against its floor (target); timed with hyperfine
#   memory      peak resident size of those processes, and of the real window
#               after it has opened a full league and calendar through its menu
#               (open_league); reported, no target
#
# Times are medians. Needs hyperfine, xvfb-run and /usr/bin/time (scripts/setup.sh
# installs them). BENCH_RUNS sets the start-up runs (default 40).
set -euo pipefail

if [ -z "${DISPLAY:-}" ] && [ -z "${TABLOVED_BENCH_XVFB:-}" ]; then
    exec env TABLOVED_BENCH_XVFB=1 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
fi

source "$(dirname "${BASH_SOURCE[0]}")/../scripts/setup.sh"
tabloved_install run bench >&2
tabloved_configure dev -DTABLOVED_BENCHMARKS=ON >&2
cmake --build "$build_dev" --parallel "$(nproc)" \
    --target tabloved_bench tabloved_startup bare_window font_window form_window open_league \
    window_open window_enter window_undo window_sheet >&2
bin="$build_dev/bench"
runs=${BENCH_RUNS:-40}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The windows keep their recovery pairs under XDG_DATA_HOME, the recent files under
# XDG_CONFIG_HOME: the run's own folders, not the user's.
export QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$work" XDG_CONFIG_HOME="$work" XDG_DATA_HOME="$work"

echo "Running tabloved_bench ..." >&2
"$bin/tabloved_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv >"$work/bench.csv" 2>/dev/null

# The median real and CPU time of one benchmark, in nanoseconds.
median() {
    awk -F, -v name="\"$1_median\"" '$1 == name { print $3, $4 }' "$work/bench.csv"
}

echo "Timing start-up ($runs runs each) ..." >&2
hyperfine -N --warmup 5 --runs "$runs" --export-csv "$work/startup.csv" \
    "$bin/tabloved_startup" "$bin/font_window" "$bin/bare_window" "$bin/form_window" >/dev/null 2>&1
startup() {  # median seconds of the command
    awk -F, -v cmd="$1" '$1 == cmd { print $4 }' "$work/startup.csv"
}

# Peak resident size in kilobytes: the median of five runs.
peak_kb() {
    for _ in 1 2 3 4 5; do
        /usr/bin/time -f %M -o "$work/time" "$@" >/dev/null 2>&1
        cat "$work/time"
    done | sort -n | sed -n 3p
}
echo "Measuring memory ..." >&2
rss_program=$(peak_kb "$bin/tabloved_startup")
rss_bare=$(peak_kb "$bin/bare_window")
"$bin/open_league" >"$work/open.txt" 2>/dev/null
rss_shown=$(sed -n 's/^shown_kb=//p' "$work/open.txt")
rss_opened=$(sed -n 's/^opened_kb=//p' "$work/open.txt")
echo "Opening a full league through the menu ..." >&2
"$bin/window_open" >"$work/window_open.txt" 2>/dev/null
menu_ns=$(sed -n 's/^menu_ns=//p' "$work/window_open.txt")
load_ns=$(sed -n 's/^load_ns=//p' "$work/window_open.txt")
commands_ns=$(sed -n 's/^commands_ns=//p' "$work/window_open.txt")
paint_ns=$(sed -n 's/^paint_ns=//p' "$work/window_open.txt")
still_ns=$(sed -n 's/^still_ns=//p' "$work/window_open.txt")
echo "Entering a result with «Ввести» ..." >&2
"$bin/window_enter" >"$work/window_enter.txt" 2>/dev/null
enter_ns=$(sed -n 's/^enter_ns=//p' "$work/window_enter.txt")
enter_base_ns=$(sed -n 's/^yardstick_ns=//p' "$work/window_enter.txt")
echo "Undoing it with «Отменить» ..." >&2
"$bin/window_undo" >"$work/window_undo.txt" 2>/dev/null
undo_ns=$(sed -n 's/^undo_ns=//p' "$work/window_undo.txt")
undo_enter_ns=$(sed -n 's/^enter_ns=//p' "$work/window_undo.txt")
echo "Opening a match sheet with «Протокол матча…» ..." >&2
"$bin/window_sheet" >"$work/window_sheet.txt" 2>/dev/null
sheet_ns=$(sed -n 's/^sheet_ns=//p' "$work/window_sheet.txt")
sheet_empty_ns=$(sed -n 's/^empty_ns=//p' "$work/window_sheet.txt")

# row LABEL VALUE BASE UNIT TARGET: VALUE and BASE in the unit's base (ns, s or kB).
row() {
    # awk pads by bytes: widen the field by the extra bytes of non-ASCII letters.
    local width=$((44 + $(printf %s "$1" | wc -c) - $(printf %s "$1" | LC_ALL=C.UTF-8 wc -m)))
    awk -v label="$1" -v width="$width" -v a="$2" -v b="$3" -v unit="$4" -v target="$5" 'BEGIN {
        scale = 1; shown = unit
        if (unit == "ns" && b >= 1e6) { scale = 1e6; shown = "ms" }
        else if (unit == "ns" && b >= 1e3) { scale = 1e3; shown = "us" }
        if (unit == "s") { scale = 1e-3; shown = "ms" }
        if (unit == "kB") { scale = 1024; shown = "MiB" }
        ratio = a / b
        verdict = target == "" ? "" : (ratio <= target ? "ok" : "MISSED")
        printf "%-" width "s %10.2f %-3s %10.2f %-3s %7.2fx %8s %s\n", label, a / scale, shown,
            b / scale, shown, ratio, target == "" ? "-" : "<= " target "x", verdict
    }'
}

rt() { median "$1" | cut -d' ' -f1; }
cpu() { median "$1" | cut -d' ' -f2; }

echo
printf "%-44s %14s %14s %8s %8s\n" "measure (median)" "value" "yardstick" "ratio" "target"
row "RecalcTable, ranked league / summing only" "$(rt BM_RecalcTable_AlreadyRanked)" \
    "$(rt BM_Baseline_SumResults)" ns 3
row "RecalcTable, reverse order / summing only" "$(rt BM_RecalcTable_ReverseEntryOrder)" \
    "$(rt BM_Baseline_SumResults)" ns 3
row "RecalcTable, head-to-head / summing only" "$(rt BM_RecalcTable_HeadToHeadFirst)" \
    "$(rt BM_Baseline_SumResults)" ns ""
for kind in table calendar; do
    Kind=${kind^}
    row "Load$Kind / QFile read + decode, wall" "$(rt BM_Load$Kind)" \
        "$(rt BM_ReadDecodeQFile/$kind)" ns 2
    # The rows without a target show where the time goes.
    row "Load$Kind / QFile read, wall" "$(rt BM_Load$Kind)" "$(rt BM_ReadBytesQFile/$kind)" ns ""
    row "Load$Kind / QFile read, CPU" "$(cpu BM_Load$Kind)" "$(cpu BM_ReadBytesQFile/$kind)" ns ""
    row "Save$Kind / QSaveFile write, wall" "$(rt BM_Save$Kind)" \
        "$(rt BM_WriteBytesQSaveFile/$kind)" ns 1.2
    row "Save$Kind / QFile write, wall" "$(rt BM_Save$Kind)" "$(rt BM_WriteBytesQFile/$kind)" ns ""
    row "Save$Kind / QFile write, CPU" "$(cpu BM_Save$Kind)" "$(cpu BM_WriteBytesQFile/$kind)" ns ""
done
row "LoadTable, players / QFile read + decode, wall" "$(rt BM_LoadTablePlayers)" \
    "$(rt BM_ReadDecodePlayers)" ns 2
row "SaveTable, players / QSaveFile write, wall" "$(rt BM_SaveTablePlayers)" \
    "$(rt BM_WriteBytesQSaveFilePlayers)" ns 1.2
row "CSV import, 380 results / plain read + parse" "$(rt BM_ImportSeasonCsv)" \
    "$(rt BM_ReadSeasonCsvPlainly)" ns 3
row "new season, 32 teams / a hundredth of a second" "$(rt BM_NewSeason)" 10000000 ns 1
for page in Table Results Places CrossTable HomeAway RoundSheet TableCsv ResultsCsv CalendarIcs; do
    row "page $page / QSaveFile of its bytes" "$(rt BM_Page/$page)" "$(rt BM_PageBytes/$page)" ns 3
    # The writes' syncs weigh on the wall times; the CPU row shows the rest.
    row "page $page / its bytes, CPU" "$(cpu BM_Page/$page)" "$(cpu BM_PageBytes/$page)" ns ""
done
row "site publish, 20 teams / table + results" "$(rt BM_PublishSite)" \
    "$(rt BM_StandingsAndResultsReports)" ns 3
row "site publish, players / table + results" "$(rt BM_PublishSitePlayers)" \
    "$(rt BM_StandingsAndResultsReports)" ns 3
row "  of it the pages in memory / same" "$(rt BM_SiteFiles)" \
    "$(rt BM_StandingsAndResultsReports)" ns ""
row "  its floor, the files' I/O alone / same" "$(rt BM_PublishSiteFloor)" \
    "$(rt BM_StandingsAndResultsReports)" ns ""
# Ordering the players by name alone already takes several times the bare
# sums: the target is set at that floor, the sums sorted by name, measured in
# the same run.
row "players' lists, full league / summing events" "$(rt BM_PeopleLists)" \
    "$(rt BM_Baseline_SumEvents)" ns ""
row "  the sums sorted by name / same" "$(rt BM_Baseline_SumAndSortByName)" \
    "$(rt BM_Baseline_SumEvents)" ns ""
row "players' lists / the sums sorted by name" "$(rt BM_PeopleLists)" \
    "$(rt BM_Baseline_SumAndSortByName)" ns 3
row "  their three pages / same" "$(rt BM_PeoplePages)" "$(rt BM_Baseline_SumEvents)" ns ""
row "site of three leagues / table + results, x3" "$(rt BM_PublishThreeLeagues)" \
    "$(awk -v once="$(rt BM_StandingsAndResultsReports)" 'BEGIN { print 3 * once }')" ns 3
row "picture, 20 teams / its text lines as PNG" "$(rt BM_TablePicture)" \
    "$(rt BM_PictureTextLines)" ns 3
row "open table + calendar by menu / Load only" "$menu_ns" "$load_ns" ns ""
row "  of it the two commands / Load only" "$commands_ns" "$load_ns" ns 4
row "  of it the repaint / same, nothing changed" "$paint_ns" "$still_ns" ns 1.3
row "«Ввести» until repainted / recalc + repaint" "$enter_ns" "$enter_base_ns" ns 2
row "«Отменить» it until repainted / «Ввести»" "$undo_ns" "$undo_enter_ns" ns 2
row "«Протокол матча…» until painted / empty form" "$sheet_ns" "$sheet_empty_ns" ns 2
# The window's form and faces alone already take more than 1.15x the window
# with fonts: the target is set at that floor, measured in the same run.
row "start-up to first frame / window with fonts" "$(startup "$bin/tabloved_startup")" \
    "$(startup "$bin/font_window")" s ""
row "  its floor, form and faces / same" "$(startup "$bin/form_window")" \
    "$(startup "$bin/font_window")" s ""
row "start-up to first frame / its floor" "$(startup "$bin/tabloved_startup")" \
    "$(startup "$bin/form_window")" s 1.1
row "start-up to first frame / bare window" "$(startup "$bin/tabloved_startup")" \
    "$(startup "$bin/bare_window")" s ""
row "peak RSS at start / bare window" "$rss_program" "$rss_bare" kB ""
row "peak RSS, full league open / bare window" "$rss_opened" "$rss_bare" kB ""
row "peak RSS, full league open / just shown" "$rss_opened" "$rss_shown" kB ""
# The table with players: its size and its lines' bytes, from its benchmark's label.
awk -F, '$1 == "\"BM_SaveTablePlayers_median\"" { gsub(/"/, "", $8); print "\nthe table with players: " $8 }' \
    "$work/bench.csv"
# The site's sizes, from its benchmark's label.
awk -F, '$1 == "\"BM_PublishSite_median\"" { gsub(/"/, "", $8); print "\nthe site, 20 teams: " $8 }' \
    "$work/bench.csv"
