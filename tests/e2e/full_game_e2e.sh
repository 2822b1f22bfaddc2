#!/usr/bin/env bash
# End to end: the whole game played through the real program under Xvfb, driven with xdotool, with
# the battle display and its animation switched on and the reports unpaced.
#   full_game_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR SAVE_PROBE REGION_TOOL
# The title -> a new game -> the player sent exploring from the area screen -> the slot of that
# game set up so that the coming week's event is a monster at its strongest (the game draws both
# from the clock) and loaded -> the week's fight shown and its question answered いいえ at the display -> weeks
# until the exploration is over (three at least), any further question answered the same way ->
# システム/記録 into slot 1 -> タイトルに戻る -> 続きから loads slot 1 -> 建設/土地 buys a plot ->
# 倉庫/拡張 refused for money -> 研究/系図 queues a technology -> the area screen: a tile hovered and
# selected, 建設 refused on it, 探索 through the sortie dialog, two weeks, the party still on the
# tile -> システム/ログ shows the log, a click closes it -> stone put into a saved slot and loaded ->
# a sale from the price panel through its count dialog, the saved money risen and the stock
# fallen -> 終了する -> はい ends with exit code 0 and the settings file written. A picture of every screen goes into
# SHOTS_DIR, and the steps are checked on slots the game saved and on regions of the pictures.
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
# The tile of the first plain of the area screen's steps; a technology of the tree's second column
# (灌漑) at its place.
row=2 col=3
technology=(140 140)
# The log panel over the main screen, and a point inside it over no control of the main screen.
log_panel=(100 50 600 500) log_point=(400 200)
# The system screen's row of 終了する, and the title's 続きから.
title_continue=(400 462)

stock_of() { local g; g=$(probe "$1" "goods.$2"); echo "${g%%:*}"; }

# AutoReturn 0: the turn asks every week whether the player's party explores on. The fight's party
# is sent home at once, so no party worn by the fight meets another monster in the weeks after.
printf '[Setting]\r\nWait=0\r\nShowBattle=1\r\nShowAnimation=1\r\nAutoReturn=0\r\n' >"$ini"
start_game
shot title
new_game
snap main
main_screen=$snapped

# The fight: the player explores, the slot of the week is set to meet a monster and loaded.
week_with_a_shown_fight 2
[[ $(probe 20 talents) == 0* ]] || fail "the player did not live through the fight"
shot after-the-fight
# Weeks until the exploration is over, three in all at least.
weeks=1
for _ in $(seq 30); do
  ((weeks >= 3)) && [[ $(action_of 20 0) == 0 ]] && break
  week_answering prompt_no dialog_cancel
  weeks=$((weeks + 1))
done
[[ $(action_of 20 0) == 0 ]] || fail "the exploration never ended"
shot exploration-over

# Saved, back at the title, loaded.
menu $system
sub_menu 1 2                                    # 記録
slot_row 1
click "${system_excute[@]}"                     # セーブ
click "${dialog_ok[@]}" 2                       # はい
[[ -f $(slot_file 1) ]] || fail "slot 1 was not written"
shot saved-slot-1
click "${system_title[@]}" 2                    # タイトルに戻る
shot back-at-title
click "${title_continue[@]}"                    # 続きから
shot load-screen
slot_row 1
click "${system_excute[@]}"                     # ロード
click "${dialog_ok[@]}" 2                       # はい
snap loaded-slot-1
loaded=$snapped
expect_changed "the loaded game replaces the title" "$(ls "$shots"/*-back-at-title.png)" "$loaded" "${area_map[@]}"

# The capital: a plot bought, the storage refused, a technology queued.
menu $building
sub_menu 5 2                                    # 土地
shot land-count
click "${dialog_ok[@]}" 2                       # 購入: one plot
shot land-bought
menu $storage
sub_menu 2 2                                    # 拡張
snap storage-refused
expect_changed "倉庫/拡張 answers" "$loaded" "$snapped" "${dialog_box[@]}"
click "${dialog_ok[@]}"
snap storage-refusal-closed
home=$snapped
open_tech_tree
snap tech-tree
tree=$snapped
click_technology "${technology[@]}"
snap technology-queued
expect_changed "the queue line names the technology" "$tree" "$snapped" "${tech_queue_line[@]}"
leave_tech_tree
snap research-bar
expect_changed "the research bar shows the queue" "$home" "$snapped" "${research_bar[@]}"
save_to_slot 3
[[ $(probe 3 land) == 1 ]] || fail "the plot was not bought: land=$(probe 3 land)"

# The area screen.
explore_tile_for_two_weeks $row $col

# The log, closed by a click on it.
menu $system
sub_menu 3 2                                    # ログ
snap log-view
expect_changed "the log lies over the main screen" "$home" "$snapped" "${log_panel[@]}"
click "${log_point[@]}" 2
# The main screen hears the pointer where the click closed the log; rested where it was when the
# main screen was pictured (on the minimap's capital), it shows the same hovers.
rest_at "${minimap_capital[@]}"
snap log-closed
expect_same "the click closes the log" "$home" "$snapped" "${log_panel[@]}"

# A sale from the price panel: stone put into a saved slot, loaded, sold through the count dialog.
save_to_slot 4
"$save_probe" "$(slot_file 4)" --stock $stone 50 >/dev/null || fail "cannot stock slot 4"
load_from_slot 4
snap stocked
stocked=$snapped
money_before=$(probe 4 money)
click_price_cell 0 0
snap sale-count
expect_changed "the price panel's cell asks how many" "$stocked" "$snapped" "${dialog_box[@]}"
for _ in 1 2 3 4 5; do click "${count_increase[@]}" 0.3; done
shot sale-count-raised
click "${dialog_ok[@]}" 2                       # 売却
snap sold
expect_changed "the money field shows the sale" "$stocked" "$snapped" "${money_rows[@]}"
save_to_slot 5
money_after=$(probe 5 money)
((money_after > money_before)) || fail "the sale did not raise the money: $money_before -> $money_after"
(($(stock_of 5 $stone) < 50)) || fail "the sale took no stone: $(probe 5 goods.$stone)"

# 終了する: the game writes its settings as it ends, its own keys (the window's place) with those
# it read.
rm -f "$ini"
menu $system
sub_menu 1 2                                    # 記録
click "${system_end[@]}"                        # 終了する
shot quit-question
click "${dialog_ok[@]}"                         # はい
wait_for_exit 30 || fail "quitting ended with exit code $?"
[[ -f $ini ]] || fail "the settings file was not written"
for key in ShowBattle=1 ShowAnimation=1 Wait=0 AutoReturn=0 'Left=[0-9]*'; do
  grep -aq "^$key"$'\r'"\?$" "$ini" || fail "the settings file lacks $key: $(tr -d '\r' <"$ini" | tr '\n' ' ')"
done
