#!/usr/bin/env bash
# End to end: building in the capital, an auto-sale, and a person found and hired, in the real
# program under Xvfb, driven with xdotool. What the game did is read from the slots it saves.
#   capital_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR SAVE_PROBE PNG_REGION
# A new game as a 騎士 -> 建設/土地 buys a plot -> 建設/建設 places a building in the capital with the
# player: the money field changes and the saved money drops -> the storage gets stone (a new game
# holds no goods) -> 倉庫/自動 sets stone to be sold automatically, and the next week sells some ->
# the weeks until the building is done -> 人事/捜索 with the player, weeks until someone is found ->
# 人事/登用 of that person, weeks until hired. A picture of every dialog goes into SHOTS_DIR.
set -euo pipefail

game_dir=$1
close_tool=$2
shot_tool=$3
shots=$4
save_probe=$5
png_region=$6

source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/play_session.sh"

knight=9                                        # the row of 騎士 in the origin list
stone=1
# The two-grid dialog at (50, 20): the first row of its upper and lower grid, the auto-sell
# panel's "する" box of 自動売却 and its 設定 label.
upper_first_row=(220 91) lower_first_row=(220 341)
auto_sell_on=(350 330) auto_sell_store=(600 482)
# The main screen's money field: (45, 100) of the adventurer panel at (10, 280).
money_field=(55 380 125 20)

# How many pixels of the money field differ between two named shots.
money_changed() { "$png_region" "$(ls "$shots"/*-"$1".png)" "$(ls "$shots"/*-"$2".png)" "${money_field[@]}"; }

printf '[Setting]\r\nWait=0\r\n' >"$work/game/ruvotrial.ini"
start_game
shot title
new_game $knight

menu $building
sub_menu 5 2                                    # 土地
shot land-count
click "${dialog_ok[@]}" 2                       # 購入: one plot
shot land-bought
save_to_slot 1
[[ $(probe 1 land) == 1 ]] || fail "the plot was not bought: land=$(probe 1 land)"
[[ -z $(probe 1 capital | tr -d ' ') ]] || fail "a building stands before one was placed"
money_before=$(probe 1 money)

menu $building
sub_menu 0 2                                    # 建設
click_at_rest "${upper_first_row[@]}"
click_at_rest "${lower_first_row[@]}"
shot build-dialog
click_at_rest "${list_excute[@]}" 2                     # 実行
shot built
save_to_slot 2
money_after=$(probe 2 money)
((money_after < money_before)) || fail "the money did not drop: $money_before -> $money_after"
[[ $(probe 2 capital | wc -w) == 1 ]] || fail "no building in the capital: $(probe 2 capital)"
[[ $(action_of 2 0) == 4 ]] || fail "the player was not set to build: $(probe 2 action.0)"
(($(money_changed land-bought built) > 0)) || fail "the money field was not redrawn"

"$save_probe" "$(slot_file 2)" --stock $stone 50 >/dev/null
load_from_slot 2
shot stocked
menu $storage
sub_menu 1 2                                    # 自動
click_at_rest "${upper_first_row[@]}"                   # 石材
click_at_rest "${auto_sell_on[@]}"
shot auto-sell-dialog
click_at_rest "${auto_sell_store[@]}"                   # 設定
shot auto-sell-stored
click_at_rest "${list_excute[@]}" 2                     # 戻る
save_to_slot 3
[[ $(probe 3 goods.$stone) == 50:1 ]] || fail "stone is not set to be sold: $(probe 3 goods.$stone)"
next_week
shot auto-sale-week
sold=$(probe 20 goods.$stone)
((${sold%%:*} < 50)) || fail "the week sold no stone: $sold"

for _ in $(seq 20); do
  [[ $(action_of 20 0) == 0 ]] && break
  next_week
done
[[ $(action_of 20 0) == 0 ]] || fail "the building was never finished"
shot building-done

found=
for attempt in $(seq 10); do
  menu $people
  sub_menu 1 2                                  # 捜索
  click_at_rest "${list_first_check[@]}"
  if ((attempt == 1)); then shot search-list; fi
  click_at_rest "${list_excute[@]}" 2                   # 捜索
  next_week
  found=$(probe 20 appear | awk '{print $1}')
  [[ -n $found ]] && break
done
[[ -n $found ]] || fail "ten weeks of search found nobody"
shot found

hired=
for attempt in $(seq 10); do
  menu $people
  sub_menu 2 2                                  # 登用
  click_at_rest "${upper_first_row[@]}"
  click_at_rest "${lower_first_row[@]}"
  if ((attempt == 1)); then shot recruit-dialog; fi
  click_at_rest "${list_excute[@]}" 2                   # 実行
  next_week
  if probe 20 talents | grep -qw "$found"; then hired=$found; break; fi
  probe 20 appear | grep -qw "$found" || fail "the person found is gone without being hired"
done
[[ -n $hired ]] || fail "ten weeks of recruiting did not hire $found"
shot hired

"$close_tool" "$game"
wait_for_exit 30 || fail "closing the window ended with exit code $?"
