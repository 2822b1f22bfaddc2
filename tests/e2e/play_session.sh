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

# From the title to the main screen: 始めから, the name アレン, the first origin, the first choice of
# each bonus, no opening.
new_game() {
  click 400 412                                 # 始めから
  shot new-game
  click 150 62                                  # the name box
  xdotool type --window "$game" --delay 150 'アレン'
  sleep 0.5
  click 150 158                                 # the first origin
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
