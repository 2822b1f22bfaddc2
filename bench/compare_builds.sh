#!/usr/bin/env bash
# Two builds measured side by side: the figures of the before/after table, in rounds that run the
# older build and then the newer one, measurement by measurement, under one X server, so a busy
# machine weighs on both alike.
#   compare_builds.sh OLD_BUILD NEW_BUILD [ROUNDS]
# Each build folder holds a Release build of the same benchmark sources (bench/ruvo_bench,
# bench/ruvo_screens_bench) and the program folder game/; the start-up clock and floor are taken
# from NEW_BUILD. Prints every measurement, then one Markdown table of the medians.
set -euo pipefail

old=$1
new=$2
rounds=${3:-5}
source "$(dirname "$0")/../tests/e2e/x11_session.sh"

work=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
start_xvfb || { echo "no X server could start" >&2; exit 1; }
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy
# Slot files go to the disk the builds are on, so a save's flush is a real one.
export TMPDIR=$work
cp -r "$old/game" "$work/old-game"
cp -r "$new/game" "$work/new-game"

# name value lines, one file per build
record() { echo "$2 $3" >>"$work/$1.txt"; echo "round $round $1: $2 $3"; }
# The real and CPU times (in the benchmark's unit) of the named rows of a CSV report.
bench_rows() {
  awk -F, -v prefix="$1" 'index($1, "\"" prefix) == 1 { gsub(/"/, "", $1); print $1, $3, $4 }'
}

for round in $(seq "$rounds"); do
  for build in old new; do
    dir=$old
    [[ $build == new ]] && dir=$new
    line=$("$new/bench/startup_clock" 起動にかかった時間 "$work/$build-game/ruvo" 2>/dev/null)
    record "$build" startup_ms "$(sed 's/^ms=\([0-9.]*\).*/\1/' <<<"$line")"
    record "$build" startup_cpu_ms "$(sed 's/.*cpu_ms=\([0-9]*\).*/\1/' <<<"$line")"
    record "$build" title_peak_kb "$(sed 's/.*peak_kb=\([0-9]*\).*/\1/' <<<"$line")"
    # One run per set of counters: the CSV report takes only rows with the counters of its first.
    while read -r name real cpu; do
      record "$build" "$name" "$real"
    done < <("$dir/bench/ruvo_screens_bench" --benchmark_filter='BM_WindowWeek' --benchmark_format=csv 2>/dev/null |
               bench_rows BM_)
    while read -r name real cpu; do
      record "$build" "$name" "$real"
      record "$build" "${name}_cpu" "$cpu"
    done < <("$dir/bench/ruvo_screens_bench" --benchmark_filter='BM_SlotSave' --benchmark_format=csv 2>/dev/null |
               bench_rows BM_)
    while read -r name real cpu; do
      record "$build" "$name" "$real"
    done < <("$dir/bench/ruvo_bench" --benchmark_filter='BM_PlayedWeek' --benchmark_format=csv 2>/dev/null |
               bench_rows BM_)
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
value() { awk -v name="$2" '$1 == name { print $2 }' "$work/$1.txt" | median; }
row() {
  local label=$1 name=$2 unit=$3 goal=$4
  echo "| $label | $(value old "$name") $unit | $(value new "$name") $unit | $goal |"
}
echo
echo "Medians of $rounds interleaved rounds ($(nproc) processors, load average $(cut -d' ' -f1-3 /proc/loadavg)):"
echo
echo "| Measure | Before | After | Goal |"
echo "|---|---|---|---|"
row "Start-up, launch to the loaded title" startup_ms ms "< 200 ms"
row "Start-up: processor time" startup_cpu_ms ms "-"
row "Peak memory at the title (VmHWM)" title_peak_kb kB "< 65536 kB"
row "Year-1 week in the window, click to main screen" BM_WindowWeek/year:1/real_time ms "< 100 ms"
row "Year-20 week in the window, click to main screen" BM_WindowWeek/year:20/real_time ms "< 100 ms"
row "Busy week, year 1 (turn only)" BM_PlayedWeek/year:1 us "-"
row "Busy week, year 10 (turn only)" BM_PlayedWeek/year:10 us "-"
row "Busy week, year 20 (turn only)" BM_PlayedWeek/year:20 us "< 2000 us"
row "Slot save, year 20: wall (work + flush)" BM_SlotSave/real_time ms "-"
row "Slot save, year 20: processor (work)" BM_SlotSave/real_time_cpu ms "< 2 ms"
