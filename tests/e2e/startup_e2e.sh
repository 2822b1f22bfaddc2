#!/usr/bin/env bash
# End to end: the real program in a real window under Xvfb.
#   startup_e2e.sh GAME_DIR CLOSE_TOOL CASE
# CASE: normal | missing-image-archive | missing-game-data | second-instance-while-starting
set -euo pipefail

game_dir=$1
close_tool=$2
case_name=$3
title='ルヴォ　体験版'
load_timeout=${RUVO_E2E_LOAD_TIMEOUT:-240}

work=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [[ -f $work/stderr ]] && sed 's/^/  game: /' "$work/stderr" >&2; exit 1; }

# A private X server on the first free display.
for display in $(seq 70 120); do
  [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]] && continue
  Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
  kill -0 "$xvfb_pid" 2>/dev/null && break
  xvfb_pid=
done
[[ -n $xvfb_pid ]] || fail "no X server could start"
export DISPLAY=:$display

# A copy of the program's folder, so the test's ini and saves stay out of the build.
cp -r "$game_dir" "$work/game"
export XDG_RUNTIME_DIR=$work
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

start_game() {
  "$work/game/ruvo" >"$work/stdout" 2>"$work/stderr" &
  game_pid=$!
}

# The ids of the top-level windows whose name matches the pattern (xwininfo lists every one,
# message boxes included; names are compared in bash, which handles the Japanese title).
windows_named() {
  local pattern=$1 id name
  while read -r id name; do
    [[ $name =~ $pattern ]] && echo "$id"
  done < <(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) "\(.*\)":.*/\1 \2/p')
  return 0
}

wait_for_window() {
  local pattern=$1 seconds=$2 id
  for _ in $(seq $((seconds * 10))); do
    id=$(windows_named "$pattern" | head -n 1)
    [[ -n $id ]] && { echo "$id"; return 0; }
    kill -0 "$game_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

wait_for_exit() {
  local seconds=$1
  for _ in $(seq $((seconds * 10))); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; return $?; }
    sleep 0.1
  done
  fail "the game did not end within $seconds s"
}

check_settings_written() {
  local ini=$work/game/ruvotrial.ini
  [[ -f $ini ]] || fail "ruvotrial.ini was not written"
  for line in '[Setting]' 'BGMVolume=50' 'SEVolume=50' 'Report0=1' 'Wait=10'; do
    grep -qxF "$line"$'\r' "$ini" || fail "ruvotrial.ini lacks the line $line"
  done
  grep -qE $'^Left=-?[0-9]+\r$' "$ini" || fail "ruvotrial.ini lacks Left"
  grep -qE $'^Top=-?[0-9]+\r$' "$ini" || fail "ruvotrial.ini lacks Top"
}

# A failed start-up shows its message in a box captioned with the title; answer it and expect
# the program to end with a non-zero code after writing its settings.
expect_startup_failure() {
  local message=$1 box status=0
  box=$(wait_for_window "^$title\$" "$load_timeout") || fail "no message box appeared"
  grep -qF "$message" "$work/stderr" || fail "the message was not \"$message\""
  xdotool key --window "$box" Return
  wait_for_exit 30 || status=$?
  [[ $status -ne 0 ]] || fail "a failed start-up ended with exit code 0"
  check_settings_written
}

case $case_name in
  normal)
    start_game
    wait_for_window "^$title[0-9]+\\.[0-9]+\\.[0-9]+" 30 >/dev/null || fail "the window did not open"
    main=$(wait_for_window "^$title[0-9]+\\.[0-9]+\\.[0-9]+ 起動にかかった時間[0-9]+秒\$" "$load_timeout") \
      || fail "the caption never reported the start-up time"
    "$close_tool" "$main"
    wait_for_exit 30 || fail "closing the window ended with exit code $?"
    check_settings_written
    ;;
  missing-image-archive)
    rm "$work/game/Data/ruvoimagetrial.yrt"
    start_game
    expect_startup_failure 'ファイルが存在しないため、ゲームを終了します'
    ;;
  missing-game-data)
    rm "$work/game/Data/ruvogamedatatrial.yrt"
    start_game
    expect_startup_failure 'ゲームデータの復号化に失敗したか、ファイルが存在しません'
    ;;
  second-instance-while-starting)
    # Hold the start-up lock as a copy that is still loading would, then start another copy.
    exec {lock_fd}>"$XDG_RUNTIME_DIR/$title.lock"
    flock -n "$lock_fd" || fail "could not take the lock"
    start_game
    status=0
    wait_for_exit 30 || status=$?
    [[ $status -eq 0 ]] || fail "the second copy ended with exit code $status"
    [[ -z $(windows_named .) ]] || fail "the second copy showed a window"
    [[ ! -s $work/stderr ]] || fail "the second copy said something"
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
