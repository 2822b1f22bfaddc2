# The steps of a play through weeks in which the player's party may fight: a week watched for the
# battle display's question "さらに攻撃しますか？" and the turn's question whether the party explores
# on, each answered by a click on one of its buttons.
# Sourced after play_session.sh and area_steps.sh.

# The battle display over the turn screen at (200, 100), 400 x 200; its buttons はい at (60, 70)
# and いいえ at (260, 70) of it, 80 x 20 each.
battle_display=(200 100 400 200)
prompt_yes=(300 180) prompt_no=(500 180)

# How many questions of the display were answered so far.
prompts_answered=0

# A picture of the window into a file of the work folder, not one of the play's numbered shots.
watch_picture() { "$shot_tool" "$game" "$1" || fail "no picture of the window during the week"; }
# A picture taken during the week kept as the play's next numbered shot.
keep_picture() {
  shot_number=$((shot_number + 1))
  cp "$1" "$(printf '%s/%02d-%s.png' "$shots" "$shot_number" "$2")"
}
display_pixels_changed() {
  "$region_tool" "$1" "$2" "${battle_display[@]}" || fail "cannot compare $1 and $2"
}

# One week from the next-turn button to its auto-save, answering every question of the battle
# display with FIGHT_ANSWER (prompt_yes or prompt_no) and the turn's question whether the player's
# party explores on with EXPLORE_ANSWER (dialog_ok: はい, dialog_cancel: いいえ). A question waits
# for its answer while the fight before it moves on by itself (its longest pause lasts under a
# second): the window standing still over two pictures 2 s apart, and other than the main screen
# before the week, is taken for a question. The display's button is tried first; when the display
# does not change, the question was the turn's. A click after which nothing changes was no answer
# (a busy machine may take a while to draw one), and the watch goes on.
week_answering() {
  local -n fight_answer=$1 explore_answer=$2
  local before start=$work/week-start.png previous=$work/week-previous.png current=$work/week-current.png
  local answered=$work/week-answered.png
  before=$(slot_stamp)
  watch_picture "$start"
  rm -f "$previous"
  click "${next_turn[@]}" 0.5
  for _ in $(seq 240); do
    [[ $(slot_stamp) != "$before" ]] && { sleep 1; return 0; }
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended during a week"
    watch_picture "$current"
    if [[ -f $previous ]] && (($(pixels_changed "$previous" "$current" 0 0 800 600) == 0)) &&
      (($(display_pixels_changed "$start" "$current") > 0)); then
      if answered_by "$current" "$answered" "${fight_answer[@]}"; then
        prompts_answered=$((prompts_answered + 1))
        keep_picture "$current" battle-question
        keep_picture "$answered" battle-answered
      elif answered_by "$current" "$answered" "${explore_answer[@]}"; then
        keep_picture "$current" explore-question
      fi
      rm -f "$previous"
    else
      mv "$current" "$previous"
    fi
    sleep 2
  done
  fail "the week never ended with its auto-save"
}

# A click at X Y on the still window of STILL; true once the window differs from it, its picture
# in AFTER.
answered_by() {
  local still=$1 after=$2
  click "$3" "$4" 0.2
  for _ in $(seq 12); do
    watch_picture "$after"
    (($(pixels_changed "$still" "$after" 0 0 800 600) > 0)) && return 0
    sleep 0.25
  done
  return 1
}

# An exploring party's action seed whose event is a monster, and the highest value of a week:
# the monster at its strongest lives through the party's first two blows, and the display asks.
monster_seed=13 strongest_week=25
# The tile of the first plain the player explores to meet it.
fight_row=4 fight_col=6

# The player sent to explore the first plain's tile (ROW, COL), back at the capital afterwards.
explore_tile() {
  go_to_first_plain
  select_tile "$1" "$2"
  area_command $explore 2
  send_player_out
}

# A week whose fight is shown and asks さらに攻撃しますか？, answered いいえ at the display (and the
# turn's question whether the party explores on answered いいえ): the player sent exploring, the
# week's slot saved into slot SLOT and set so that the party meets a monster at its strongest.
week_with_a_shown_fight() {
  local slot=$1 answered_before=$prompts_answered
  explore_tile $fight_row $fight_col
  shot fight-tile-explored
  go_home
  save_to_slot "$slot"
  [[ $(action_of "$slot" 0) == 3 ]] || fail "the player is not exploring: $(probe "$slot" action.0)"
  "$save_probe" "$(slot_file "$slot")" --seed 0 $monster_seed $strongest_week >/dev/null ||
    fail "cannot set the party's event in slot $slot"
  for attempt in 1 2 3; do
    load_from_slot "$slot"
    ((attempt == 1)) && shot fight-slot-loaded
    week_answering prompt_no dialog_cancel
    ((prompts_answered > answered_before)) && return 0
    # Both sides still standing after the first blows is what brings the question; a fight ended
    # sooner (the blows are weakened by draws of their own) is fought again from the slot.
  done
  fail "three weeks that met a monster never asked さらに攻撃しますか？"
}

# An exploring party's seed whose event is a find, and the slot the exploring weeks start from.
peaceful_seed=3 explore_slot=6

# On the area screen of the first plain: the tile (ROW, COL) hovered, selected and refused 建設,
# then explored by the player through the sortie dialog; two weeks pass, each with a find for its
# event, any question answered (a fight's いいえ, the turn's whether to explore on はい), and the
# party still explores the tile, in the slot of the week and on the map. Back at the capital, its
# shot in $home.
explore_tile_for_two_weeks() {
  local row=$1 col=$2 plain sent
  go_to_first_plain
  snap first-plain
  plain=$snapped
  hover_select_and_refuse_build "$plain" "$row" "$col"
  area_command $explore 2
  snap sortie-dialog
  expect_changed "探索 opens the sortie dialog" "$refusal_closed" "$snapped" "${dialog_box[@]}"
  send_player_out
  # Compared with the map after the refusal, the pointer away from it as it was there.
  rest_at "${area_blank[@]}"
  snap party-sent
  sent=$snapped
  expect_changed "the party stands on the tile" "$refusal_closed" "$sent" $(tile_inside "$row" "$col")
  expect_same "the party stays inside its tile" "$refusal_closed" "$sent" $(tile_inside $((row + 1)) "$col")
  go_home
  snap home
  expect_changed "the capital goes back to the main screen" "$sent" "$snapped" "${area_map[@]}"
  # The week's event comes from a seed drawn from the clock, and a pit or a lost fight can end an
  # exploration: each week starts from a slot whose seed makes its event a find (experience).
  for _ in 1 2; do
    save_to_slot $explore_slot
    "$save_probe" "$(slot_file $explore_slot)" --seed 0 $peaceful_seed 1 >/dev/null ||
      fail "cannot set the party's event in slot $explore_slot"
    load_from_slot $explore_slot
    week_answering prompt_no dialog_ok
  done
  shot two-weeks-later
  [[ $(action_of 20 0) == 3 ]] || fail "the party is no longer exploring: $(probe 20 action.0)"
  go_to_first_plain
  snap party-after-two-weeks
  expect_changed "the party is still on the tile" "$refusal_closed" "$snapped" $(tile_inside "$row" "$col")
  go_home
  snap home-again
  home=$snapped
}
