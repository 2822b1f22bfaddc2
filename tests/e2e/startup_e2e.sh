#!/usr/bin/env bash
# End to end: the real program in a real window under Xvfb.
#   startup_e2e.sh GAME_DIR CLOSE_TOOL CASE
# CASE: normal | missing-image-archive | missing-game-data | second-instance-while-starting |
#       second-instance-after-loading
set -euo pipefail

game_dir=$1
close_tool=$2
case_name=$3

source "$(dirname "$0")/x11_session.sh"

work=$(mktemp -d)
game_pid=
first_pid=
cleanup() {
  for pid in $game_pid $first_pid; do kill "$pid" 2>/dev/null || true; done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [[ -f $work/stderr ]] && sed 's/^/  game: /' "$work/stderr" >&2; exit 1; }

start_xvfb || fail "no X server could start"

# A copy of the program's folder, so the test's ini and saves stay out of the build.
cp -r "$game_dir" "$work/game"
export XDG_RUNTIME_DIR=$work
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

start_game() {
  # Appended, so that two copies running at once both keep what they say.
  "$work/game/ruvo" >>"$work/stdout" 2>>"$work/stderr" &
  game_pid=$!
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
    main=$(wait_for_window "$loaded_caption" "$load_timeout") || fail "the caption never reported the start-up time"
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
  second-instance-after-loading)
    start_game
    first=$(wait_for_window "$loaded_caption" "$load_timeout") || fail "the first copy never finished loading"
    first_pid=$game_pid
    # The first copy made the lock file that the case above holds (the runtime folder is fresh),
    # and let go of it once loaded.
    lock=$XDG_RUNTIME_DIR/$title.lock
    [[ -f $lock ]] || fail "the first copy made no lock file $lock"
    flock -n "$lock" true || fail "the first copy still holds the lock after loading"
    start_game
    second=$(wait_for_window "$loaded_caption" "$load_timeout" "$first") || fail "the second copy never finished loading"
    "$close_tool" "$second"
    wait_for_exit 30 || fail "closing the second copy ended with exit code $?"
    game_pid=$first_pid
    first_pid=
    "$close_tool" "$first"
    wait_for_exit 30 || fail "closing the first copy ended with exit code $?"
    check_settings_written
    ;;
  *)
    fail "unknown case $case_name"
    ;;
esac
echo "PASS: $case_name"
