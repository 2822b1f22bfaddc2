#!/usr/bin/env bash
# Start-up benchmark: the real program under Xvfb, from its launch until the title is shown with
# every archive loaded and every scene built (the caption then reports the start-up time). The
# start-up clock sleeps in the X server's event queue meanwhile, so it takes no processor time
# from the program. The floor, an SDL program that only opens a window and presents, runs in the
# same rounds.
#   startup_bench.sh CLOCK FLOOR RUNS GAME_DIR [GAME_DIR...]
# Each round runs the floor and then every game folder in turn (interleaved, so a busy machine
# weighs on all alike). Prints every run, then per program the median and the fastest start-up,
# the median processor time and the median peak memory at the title.
set -euo pipefail

clock=$1
floor=$2
runs=$3
shift 3
source "$(dirname "$0")/../tests/e2e/x11_session.sh"

work=$(mktemp -d)
cleanup() {
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb || { echo "no X server could start" >&2; exit 1; }
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy

# The text every finished start-up's caption holds, whatever the seconds it names.
loaded_text='起動にかかった時間'
names=(floor)
programs=("$floor")
arguments=("$title ${loaded_text}0秒")
index=0
for game_dir in "$@"; do
  index=$((index + 1))
  cp -r "$game_dir" "$work/game$index"
  names+=("$game_dir")
  programs+=("$work/game$index/ruvo")
  arguments+=("")
done

declare -A results
for run in $(seq "$runs"); do
  for i in "${!programs[@]}"; do
    if [[ -n ${arguments[$i]} ]]; then
      line=$("$clock" "$loaded_text" "${programs[$i]}" "${arguments[$i]}") || line=
    else
      line=$("$clock" "$loaded_text" "${programs[$i]}" 2>/dev/null) || line=
    fi
    [[ -n $line ]] || { echo "run $run: ${names[$i]} did not finish loading" >&2; exit 1; }
    echo "run $run ${names[$i]}: $line"
    results[$i]+="$line"$'\n'
  done
done

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
field() { sed -n "s/^\\(.* \\)\\{0,1\\}$1=\\([0-9.]*\\).*/\\2/p"; }
for i in "${!programs[@]}"; do
  text=${results[$i]}
  echo "${names[$i]}: startup median=$(field ms <<<"$text" | median) ms" \
    "fastest=$(field ms <<<"$text" | sort -n | head -n 1) ms" \
    "cpu median=$(field cpu_ms <<<"$text" | median) ms" \
    "peak median=$(($(field peak_kb <<<"$text" | median) / 1024)) MB runs=$runs"
done
