#!/usr/bin/env bash
# End to end: the main screen answers the hand after every change of screen, wherever the pointer
# rested meanwhile. Controls hold the mouse while the pointer rests on them (the week's report,
# the label buttons, the maps); when their screen goes behind another or their dialog closes, the
# main screen's next move and click must still be its own.
#   pointer_rest_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR SAVE_PROBE REGION_TOOL
# A new game with stone in its storehouse -> three weeks, the pointer moved onto the week's report
# at once and left there, each at another place -> a shown fight whose question is answered at
# the display, over the report -> システム/ログ closed by a click on it -> the technology tree's
# 戻る -> the area screen left by the capital in 王国地図 -> 建設/土地's count dialog cancelled ->
# 人事/人物一覧 closed by its ×. After each, with the pointer left where that step put it, a click on
# 人事 opens its sub-menu and a click on a good of 市場相場 opens the sale (cancelled).
set -euo pipefail

game_dir=$1
close_tool=$2
shot_tool=$3
shots=$4
save_probe=$5
region_tool=$6

source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/play_session.sh"
source "$(dirname "$0")/area_steps.sh"
source "$(dirname "$0")/battle_steps.sh"

ini=$work/game/ruvotrial.ini
stone=1
# The main menu's cell of 人事, and the sub-menu's strip of 7 cells of 50 x 25 at (270, 330).
people_cell=(305 275)
sub_menu_strip=(270 330 368 25)
# The log view's panel, clicked where the main screen has no control.
log_point=(400 200)
# A list window's ×.
list_close=(730 40)

# With the pointer left where the last step put it, one click on 人事 opens its sub-menu (the
# strip as it first showed 人事's entries) and one click on the first good of 市場相場 asks how
# many to sell; the sale is cancelled. Pictures: NAME-before, NAME-people-menu, NAME-sale.
main_screen_answers() {
  local name=$1 before
  snap "$name-before"
  before=$snapped
  click "${people_cell[@]}" 1
  snap "$name-people-menu"
  expect_changed "人事 opens its sub-menu after $name" "$before" "$snapped" "${sub_menu_strip[@]}"
  expect_same "人事's sub-menu after $name" "$people_menu" "$snapped" "${sub_menu_strip[@]}"
  click $(price_cell 0 0) 2
  snap "$name-sale"
  expect_changed "a good of 市場相場 opens the sale after $name" "$before" "$snapped" "${dialog_box[@]}"
  click "${dialog_cancel[@]}"
}

# A week from 次のターン, the pointer moved onto the report as soon as the week shows it and left
# there until the week has ended.
week_resting_at() {
  local before
  before=$(slot_stamp)
  click "${next_turn[@]}" 0.2
  rest_at "$1" "$2" 0
  wait_for_week "$before"
}

# AutoReturn 0: the turn asks every week whether the exploring party goes on, answered いいえ.
# The default wait keeps each report up for a second.
printf '[Setting]\r\nShowBattle=1\r\nShowAnimation=1\r\nAutoReturn=0\r\n' >"$ini"
start_game
new_game
save_to_slot 1
"$save_probe" "$(slot_file 1)" --stock $stone 50 >/dev/null || fail "cannot stock slot 1"
load_from_slot 1
# 人事's sub-menu as a click on a main screen that nothing held shows it; a week hides it again.
click "${people_cell[@]}" 1
snap people-menu
people_menu=$snapped

for place in "560 200" "100 300" "400 450"; do
  read -r x y <<<"$place"
  week_resting_at "$x" "$y"
  main_screen_answers "week-rested-at-$x-$y"
done

# The display's いいえ lies over the report, where the pointer stays for the rest of the week.
week_with_a_shown_fight 2
main_screen_answers battle-answered

menu $system
sub_menu 3 2                                    # ログ
shot log-view
click "${log_point[@]}" 2
main_screen_answers log-closed

open_tech_tree
shot tech-tree
click "${tech_return[@]}" 2                     # 戻る
main_screen_answers tech-tree-left

go_to_first_plain
shot first-plain
click "${minimap_capital[@]}" 2
main_screen_answers area-left

menu $building
sub_menu 5 2                                    # 土地
shot land-count
click "${dialog_cancel[@]}" 2
main_screen_answers count-dialog-closed

menu $people
sub_menu 0 2                                    # 人物一覧
shot people-list
click "${list_close[@]}" 2
main_screen_answers list-dialog-closed
