#!/usr/bin/env bash
# Starts the game many times, several copies at once, under a private X server, and counts the
# starts that hang. The copies start as the end-to-end tests start the game (dummy sound), and
# with no D-Bus session bus known, so that SDL's start-up forks D-Bus's helper process: a start
# that forks while another of its threads holds a lock never ends.
#   startup_soak.sh GAME [CLOSE_TOOL]
# GAME is the built program (build-test/game/ruvo, its Data folder beside it); CLOSE_TOOL is the
# end-to-end tests' x11_close_window, by default the one of GAME's build. SOAK_STARTS (200),
# SOAK_AT_ONCE (8) and SOAK_LIMIT (the seconds one start may take, 60) change the run.
# A start is good when its window shows the start-up time in its caption and the program ends
# with exit code 0 once the window is closed; it hangs when that takes longer than the limit.
# Prints e.g. "200 starts, 0 hangs" and ends non-zero when any start hung or failed.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 ]]; then
  echo "usage: $0 GAME [CLOSE_TOOL]" >&2
  exit 2
fi
game=$(realpath "$1")
close_tool=$(realpath "${2:-$(dirname "$game")/../tests/e2e/x11_close_window}")
starts=${SOAK_STARTS:-200}
at_once=${SOAK_AT_ONCE:-8}
limit=${SOAK_LIMIT:-60}

source "$(dirname "$0")/../tests/e2e/x11_session.sh"

work=$(mktemp -d)
runner_pids=()
cleanup() {
  local pid_file
  for pid in "${runner_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  # A copy still running is ended with the helper processes it forked (its process group).
  for pid_file in "$work"/runner*/pid; do
    [[ -s $pid_file ]] && { kill -KILL -- "-$(cat "$pid_file")" 2>/dev/null || true; }
  done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

start_xvfb || { echo "no X server could start" >&2; exit 1; }
unset DBUS_SESSION_BUS_ADDRESS
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

# The id of the window of process $1 whose name matches $2; nothing while there is none.
window_of() {
  local pid=$1 pattern=$2 id
  for id in $(windows_named "$pattern"); do
    [[ $(xprop -id "$id" _NET_WM_PID 2>/dev/null) == *" = $pid" ]] && { echo "$id"; return 0; }
  done
  return 0
}

# Ends the copy of process $1 together with the helper processes it forked (its process group).
end_copy() {
  kill -KILL -- "-$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Starts the copy in folder $1 once, as start number $2; prints its verdict: "good", or "hang" or
# "fail" with what went wrong.
one_start() {
  local place=$1 number=$2 pid id status=0 deadline=$((SECONDS + limit)) waiting
  # A process group of its own (the game is no group leader here, so setsid does not fork).
  XDG_RUNTIME_DIR=$place/run setsid "$place/game/ruvo" >"$place/output" 2>&1 &
  pid=$!
  echo "$pid" >"$place/pid"
  waiting="no window showed the start-up time"
  until id=$(window_of "$pid" "$loaded_caption"); [[ -n $id ]]; do
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" || status=$?
      : >"$place/pid"
      echo "fail $number: ended with exit code $status before its window showed the start-up time:"
      sed 's/^/    /' "$place/output"
      return 0
    fi
    ((SECONDS < deadline)) || break
    sleep 0.2
  done
  if [[ -n $id ]]; then
    if ! "$close_tool" "$id"; then
      end_copy "$pid"
      : >"$place/pid"
      echo "fail $number: its window could not be closed"
      return 0
    fi
    waiting="the window was closed but the program did not end"
    while kill -0 "$pid" 2>/dev/null && ((SECONDS < deadline)); do sleep 0.1; done
  fi
  if kill -0 "$pid" 2>/dev/null; then
    echo "hang $number: $waiting within $limit s; its processes:"
    ps -o pid=,stat=,wchan:32=,args= -g "$pid" | sed 's/^/    /' || true
    end_copy "$pid"
    : >"$place/pid"
    return 0
  fi
  wait "$pid" || status=$?
  : >"$place/pid"
  if [[ $status -eq 0 ]]; then
    echo good
  else
    echo "fail $number: ended with exit code $status after its window was closed"
  fi
}

# One runner: its own copy of the program's folder (the game writes its settings and saves beside
# the program) and its own runtime folder (where the single-instance lock lives), so that its
# copies never meet another runner's. It makes starts number $1, $1 + at_once, ...
run_starts() {
  local runner=$1 place=$work/runner$1 number
  mkdir -p "$place/run"
  cp -r "$(dirname "$game")" "$place/game"
  for ((number = runner; number <= starts; number += at_once)); do
    one_start "$place" "$number"
  done >"$place/verdicts"
}

for ((runner = 1; runner <= at_once; ++runner)); do
  run_starts "$runner" &
  runner_pids+=($!)
done
for pid in "${runner_pids[@]}"; do wait "$pid"; done
runner_pids=()

cat "$work"/runner*/verdicts >"$work/verdicts"
grep -v '^good$' "$work/verdicts" >&2 || true
made=$(grep -c '^\(good\|hang\|fail\)' "$work/verdicts" || true)
hangs=$(grep -c '^hang' "$work/verdicts" || true)
failures=$(grep -c '^fail' "$work/verdicts" || true)
summary="$made starts, $hangs hangs"
((failures == 0)) || summary+=", $failures failed"
echo "$summary"
((hangs == 0 && failures == 0))
