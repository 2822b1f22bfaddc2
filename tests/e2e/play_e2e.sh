#!/usr/bin/env bash
# End to end: a player's first session, in the real program under Xvfb, driven with xdotool.
#   play_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR
# title -> 始めから -> a Japanese name, an origin, three bonuses -> no opening -> main screen ->
# three weeks (a close during the first is refused) -> close -> start again -> 続きから -> slot 20
# -> ロード -> main screen -> close. A picture of every screen goes into SHOTS_DIR.
set -euo pipefail

game_dir=$1
close_tool=$2
shot_tool=$3
shots=$4

source "$(dirname "$0")/x11_session.sh"

work=$(mktemp -d)
game_pid=
cleanup() {
  [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; [[ -f $work/stderr ]] && sed 's/^/  game: /' "$work/stderr" >&2; exit 1; }

start_xvfb || fail "no X server could start"
rm -rf "$shots"
mkdir -p "$shots"
cp -r "$game_dir" "$work/game"
export XDG_RUNTIME_DIR=$work
export SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS=${ASAN_OPTIONS:-}:detect_leaks=0

game=
shot_number=0
start_game() {
  "$work/game/ruvo" >>"$work/stdout" 2>>"$work/stderr" &
  game_pid=$!
  game=$(wait_for_window "$loaded_caption" "$load_timeout") || fail "the game never finished loading"
}
# A picture of the window as it is now: SHOTS_DIR/NN-name.png.
shot() {
  shot_number=$((shot_number + 1))
  "$shot_tool" "$game" "$(printf '%s/%02d-%s.png' "$shots" "$shot_number" "$1")" || fail "no picture of $1"
}
# A left click at window pixels, then time for the game to draw.
click() {
  xdotool mousemove --window "$game" "$1" "$2" click 1
  sleep "${3:-0.7}"
}
wait_for_exit() {
  for _ in $(seq $(($1 * 10))); do
    kill -0 "$game_pid" 2>/dev/null || { wait "$game_pid"; return $?; }
    sleep 0.1
  done
  fail "the game did not end within $1 s"
}
slot20=$work/game/Save/ruvo20.sav
slot_stamp() { stat -c %Y.%s "$slot20" 2>/dev/null || echo none; }
# Waits until the auto-save of the week has rewritten slot 20.
wait_for_week() {
  local before=$1
  for _ in $(seq 1800); do
    [[ $(slot_stamp) != "$before" ]] && { sleep 1; return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during a week"
    sleep 0.1
  done
  fail "the week never ended with its auto-save"
}

# Places of the screens' controls (window pixels).
dialog_ok=(457 432)      # the message dialog's execute button
dialog_cancel=(537 432)  # its cancel button
dialog_first_row=(300 253)

# Three seconds after each shown report line, so a close can arrive while a week runs.
printf '[Setting]\r\nWait=30\r\nQueryUnload=-1\r\n' >"$work/game/ruvotrial.ini"

start_game
shot title
click 400 412                                   # 始めから
shot new-game
click 150 62                                    # the name box
xdotool type --window "$game" --delay 150 'アレン'
sleep 0.5
click 150 158                                   # the first origin
for top in 232 292 352; do                      # the three bonuses, each the first choice
  click 660 "$top"
  [[ $top == 232 ]] && shot bonus-choice
  click "${dialog_first_row[@]}"
  click "${dialog_ok[@]}"
done
shot new-game-filled
click 720 562                                   # ゲーム開始
shot opening-question
click "${dialog_cancel[@]}" 2                   # いいえ: no opening
shot main-screen

for week in 1 2 3; do
  before=$(slot_stamp)
  click 675 320 0.5                             # the next-turn button
  shot "week-$week"
  if [[ $week == 1 ]]; then
    "$close_tool" "$game"
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "a close during a week was not refused"
    [[ $(slot_stamp) == "$before" ]] || fail "the week ended before the close was asked for"
    shot week-1-close-refused
  fi
  wait_for_week "$before"
  shot "after-week-$week"
done
[[ -f $slot20 ]] || fail "slot 20 was not written"

"$close_tool" "$game"
wait_for_exit 30 || fail "closing the window ended with exit code $?"

start_game
click 400 462                                   # 続きから
shot system-title
click 100 501                                   # slot 20
shot slot-20-chosen
click 315 562                                   # ロード
shot load-question
click "${dialog_ok[@]}" 2                       # はい
shot loaded-main-screen
"$close_tool" "$game"
wait_for_exit 30 || fail "closing the window ended with exit code $?"

ini=$work/game/ruvotrial.ini
[[ -f $ini ]] || fail "ruvotrial.ini was not written"
grep -qE $'^Left=-?[0-9]+\r$' "$ini" || fail "ruvotrial.ini lacks Left"
grep -qxF $'QueryUnload=-1\r' "$ini" || fail "ruvotrial.ini lacks QueryUnload"
