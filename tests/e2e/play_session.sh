# What the end-to-end plays share: the game copied into a work folder and started under Xvfb, a
# picture of the window per step, clicks at window pixels and the first new game. Sourced after
# x11_session.sh by a script that has set game_dir, close_tool, shot_tool and shots.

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
# A picture of the window, its file kept in $snapped.
snap() {
  shot "$1"
  snapped=$(printf '%s/%02d-%s.png' "$shots" "$shot_number" "$1")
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

# Places of the screens' controls (window pixels).
dialog_ok=(457 432)      # the message dialog's execute button
dialog_cancel=(537 432)  # its cancel button
dialog_first_row=(300 253)

# The pointer comes to rest at the point, as a hand moves it: controls that act on the place the
# pointer moved over (the icon strips, grids, the maps) see two moves.
rest_at() {
  xdotool mousemove --window "$game" "$1" "$2"
  sleep 0.3
  xdotool mousemove --window "$game" $(($1 + 1)) "$2"
  sleep "${3:-0.5}"
}
# A click where the pointer has come to rest.
click_at_rest() {
  rest_at "$1" "$2" 0.3
  click $(($1 + 1)) "$2" "${3:-1}"
}
# A press where the pointer stands, without moving it first.
click_in_place() {
  xdotool click --window "$game" 1
  sleep "${1:-1}"
}
# The main menu: 4 cells of 70 x 30 a row at (270, 260); the sub-menu: 7 cells of 50 x 25 a row at
# (270, 330); both with 3 pixels between cells.
menu() { click_at_rest $((270 + $1 % 4 * 73 + 35)) $((260 + $1 / 4 * 33 + 15)) 1; }
sub_menu_cell() { echo $((270 + $1 % 7 * 53 + 25)) $((330 + $1 / 7 * 28 + 12)); }
sub_menu() { click_at_rest $(sub_menu_cell "$1") "${2:-1}"; }
people=0 building=1 storage=2 items=3 kingdom=4 system=6
# The system screen: slot k's row, and its buttons.
slot_row() { click 100 $((61 + 22 * $1)); }
system_excute=(315 562) system_title=(145 562) system_return=(485 562) system_end=(655 562)
# A list window at (50, 20): its first row's check cell and its execute label.
list_first_check=(82 92) list_excute=(680 562)
# The count dialog's increase arrow.
count_increase=(540 370)
# Each week ends with its auto-save into slot 20.
slot20=$work/game/Save/ruvo20.sav
next_turn=(675 320)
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

# One week from the next-turn button to its auto-save.
next_week() {
  local before
  before=$(slot_stamp)
  click "${next_turn[@]}" 0.5
  wait_for_week "$before"
}

# システム/記録 into slot k (after its question), then back to the game.
save_to_slot() {
  menu $system
  sub_menu 1 2                                  # 記録
  slot_row "$1"
  click "${system_excute[@]}"                   # セーブ
  click "${dialog_ok[@]}" 2                     # はい
  click "${system_return[@]}" 2                 # ゲームに戻る
}
# システム/読込 of slot k (after its question), back in the game.
load_from_slot() {
  menu $system
  sub_menu 2 2                                  # 読込
  slot_row "$1"
  click "${system_excute[@]}"                   # ロード
  click "${dialog_ok[@]}" 2                     # はい
}

# What slot k (or slot 20, the week's auto-save) holds, by key, for the plays that have set
# save_probe: probe SLOT KEY; and a person's action kind in slot k: action_of SLOT PERSON.
slot_file() { echo "$work/game/Save/ruvo$1.sav"; }
probe() {
  local value
  value=$("$save_probe" "$(slot_file "$1")" | grep "^$2=") || fail "slot $1 has no $2"
  echo "${value#*=}"
}
action_of() { local a; a=$(probe "$1" "action.$2"); echo "${a%%:*}"; }

# From the title to the main screen: 始めから, the name アレン, an origin (the row of the origin
# list, 0 by default: 孤児), the first choice of each bonus, no opening.
new_game() {
  click 400 412                                 # 始めから
  shot new-game
  click 150 62                                  # the name box
  xdotool type --window "$game" --delay 150 'アレン'
  sleep 0.5
  click 150 $((158 + 22 * ${1:-0}))             # the origin
  for top in 232 292 352; do                    # the three bonuses, each the first choice
    click 660 "$top"
    [[ $top == 232 ]] && shot bonus-choice
    click "${dialog_first_row[@]}"
    click "${dialog_ok[@]}"
  done
  shot new-game-filled
  click 720 562                                 # ゲーム開始
  shot opening-question
  click "${dialog_cancel[@]}" 2                 # いいえ: no opening
  shot main-screen
}
