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
source "$(dirname "$0")/play_session.sh"

# Three seconds after each shown report line, so a close can arrive while a week runs.
printf '[Setting]\r\nWait=30\r\nQueryUnload=-1\r\n' >"$work/game/ruvotrial.ini"

start_game
shot title
new_game

for week in 1 2 3; do
  before=$(slot_stamp)
  if [[ $week == 1 ]]; then
    # The first week shows a line or two, three seconds each: the close goes as soon as the week
    # has begun, before any picture is taken, so a busy machine cannot let the week end first.
    click "${next_turn[@]}" 0.3                 # the next-turn button
    "$close_tool" "$game"
    sleep 1
    kill -0 "$game_pid" 2>/dev/null || fail "a close during a week was not refused"
    [[ $(slot_stamp) == "$before" ]] || fail "the week ended before the close was asked for"
    shot week-1-close-refused
  else
    click "${next_turn[@]}" 0.5
    shot "week-$week"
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
