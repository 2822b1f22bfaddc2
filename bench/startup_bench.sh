#!/usr/bin/env bash
# Start-up benchmark, a timed run of the real program under Xvfb: from process start until the
# title is shown with every archive loaded (the caption reports the start-up time).
#   startup_bench.sh GAME_DIR [RUNS]
# Prints each run in milliseconds, then the median and the fastest. The window is polled every
# 50 ms, so figures carry that much uncertainty.
set -euo pipefail

game_dir=$1
runs=${2:-5}
source "$(dirname "$0")/../tests/e2e/x11_session.sh"

work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb || { echo "no X server could start" >&2; exit 1; }
cp -r "$game_dir" "$work/game"
export XDG_RUNTIME_DIR=$work SDL_AUDIODRIVER=dummy

times=()
for run in $(seq "$runs"); do
  start=$(date +%s%N)
  "$work/game/ruvo" >/dev/null 2>&1 &
  game_pid=$!
  wait_for_window "$loaded_caption" 120 >/dev/null || { echo "run $run: the game did not finish loading" >&2; exit 1; }
  end=$(date +%s%N)
  kill "$game_pid"
  wait "$game_pid" 2>/dev/null || true
  game_pid=
  times+=($(((end - start) / 1000000)))
  echo "run $run: ${times[-1]} ms"
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "startup median=${sorted[$((runs / 2))]} ms fastest=${sorted[0]} ms runs=$runs"
