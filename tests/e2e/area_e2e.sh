#!/usr/bin/env bash
# End to end: the area screen, the technology tree and the price panel in the real program under
# Xvfb, driven with xdotool.
#   area_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR SAVE_PROBE REGION_TOOL
# A new game -> the minimap's first plain -> a tile hovered and selected -> 建設 refused on the
# unexplored tile -> 探索 through the sortie dialog -> the capital -> two weeks, a fight's question
# answered いいえ and the turn's whether to explore on はい -> the first plain again with the party
# still exploring its tile -> the capital; the party's last week, from the auto-save with the tile
# all but explored, brings it home -> the first plain: the explored tile selected, 建設 through the
# improvement dialog orders a settlement built there by the player -> the capital; 研究 -> 系図 ->
# a technology queued -> 戻る shows it on the research bar; a sale from the price panel answered by
# its notice, and a press on the panel before the pointer moves again ignored (a new game has no
# goods in storage: they come from buildings that need technologies first). A picture of every step
# goes into SHOTS_DIR and each step is checked by comparing regions of the pictures before and
# after it.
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

# The tile the player explores, and a technology of the tree's second column (灌漑) at its place.
row=2 col=3
technology=(140 140)

printf '[Setting]\r\nWait=0\r\n' >"$work/game/ruvotrial.ini"
start_game
new_game
snap main
main_screen=$snapped

go_to_first_plain
snap first-plain
expect_changed "the first plain replaces the main screen" "$main_screen" "$snapped" "${area_map[@]}"
go_home
explore_tile_for_two_weeks $row $col

# A party on the first plain explores about a tenth of a tile a week: the last week starts from the
# auto-save of the week before with little of the tile left, and ends with the tile explored and
# the party home.
"$save_probe" "$slot20" --explored 1 $row $col 99 >/dev/null || fail "cannot set the tile's exploration in slot 20"
load_from_slot 20
week_answering prompt_no dialog_ok
[[ $(action_of 20 0) == 0 ]] || fail "the party is not home from its explored tile: $(probe 20 action.0)"
order_building_on_tile $row $col

open_tech_tree
snap tech-tree
tree=$snapped
expect_changed "系図 opens the technology tree" "$home" "$tree" "${area_map[@]}"
click_technology "${technology[@]}"
snap technology-queued
expect_changed "the queue line names the technology" "$tree" "$snapped" "${tech_queue_line[@]}"
leave_tech_tree
snap research-bar
expect_changed "the research bar shows the queue" "$home" "$snapped" "${research_bar[@]}"
bar_shown=$snapped

# A new game has no goods in storage: the price panel's first cell answers with its notice and
# sells nothing.
click_price_cell 0 0
snap sale-refused
expect_changed "the price panel's cell answers" "$bar_shown" "$snapped" "${dialog_box[@]}"
click "${dialog_ok[@]}"
snap sale-refusal-closed
closed=$snapped
expect_same "the refused sale leaves the money" "$bar_shown" "$closed" "${money_rows[@]}"
expect_same "the notice is gone" "$bar_shown" "$closed" "${dialog_box[@]}"
# The notice's button lay on the panel: with the notice gone, the panel hears the pointer resting
# there, so a press without a move of the hand answers the cell under it.
click_in_place
snap press-without-move
expect_changed "a press where the pointer rests reaches the cell under it" "$closed" "$snapped" "${dialog_box[@]}"
click "${dialog_ok[@]}"
