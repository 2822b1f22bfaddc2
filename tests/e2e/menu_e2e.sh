#!/usr/bin/env bash
# End to end: the main menu's commands in the real program under Xvfb, driven with xdotool.
#   menu_e2e.sh GAME_DIR CLOSE_TOOL SHOT_TOOL SHOTS_DIR SAVE_PROBE
# A new game -> システム/記録 into slot 1 -> タイトルに戻る -> 続きから loads slot 1 -> 人事/募兵 checks
# a row and executes it -> 建設/土地 buys two plots -> 倉庫/拡張 refused for money -> a slot given two
# items, a delivery of wheat as the month's request and the wheat it asks, loaded -> アイテム/売却 sells
# the first item -> 王国/依頼 delivers the wheat -> システム/設定 changes the wait -> close; start again:
# the wait is kept -> システム/記録 -> 終了する -> はい ends with exit code 0. A picture of every step
# goes into SHOTS_DIR; the sale and the delivery are checked on the slots the game saved.
set -euo pipefail

game_dir=$1
close_tool=$2
shot_tool=$3
shots=$4
save_probe=$5

source "$(dirname "$0")/x11_session.sh"
source "$(dirname "$0")/play_session.sh"

slot1=$work/game/Save/ruvo1.sav
ini=$work/game/ruvotrial.ini
wait_setting() { grep -a '^Wait=' "$ini" | tr -d '\r'; }
# Items 7 スライムの核 and 8 古い包帯; request 1, of the longest delivery names: 王都の食糧備蓄(小麦12個).
items_given=(7 8) wheat=12 wheat_delivery=1 wheat_asked=12 delivery_money=240

printf '[Setting]\r\nWait=0\r\n' >"$ini"
start_game
shot title
new_game

menu $system
shot system-menu
sub_menu 1 2                                    # 記録
shot save-screen
slot_row 1
click "${system_excute[@]}"                     # セーブ
shot save-question
click "${dialog_ok[@]}" 2                       # はい
[[ -f $slot1 ]] || fail "slot 1 was not written"
shot saved
click "${system_title[@]}" 2                    # タイトルに戻る
shot back-at-title
click 400 462                                   # 続きから
slot_row 1
click "${system_excute[@]}"                     # ロード
click "${dialog_ok[@]}" 2                       # はい
shot loaded-slot-1

menu $people
sub_menu 5 2                                    # 募兵
shot mercenaries-list
click "${list_first_check[@]}"
shot mercenaries-checked
click "${list_excute[@]}" 2                     # 募兵
shot mercenaries-done

menu $building
sub_menu 5 2                                    # 土地
shot land-count
click "${count_increase[@]}"
shot land-two-plots
click "${dialog_ok[@]}" 2                       # 購入
shot land-bought

menu $storage
rest_at $(sub_menu_cell 0)                      # 倉庫一覧's tip
shot storage-menu
sub_menu 2 2                                    # 拡張
shot storage-refused
click "${dialog_ok[@]}"

save_to_slot 2
for change in "--item ${items_given[0]}" "--item ${items_given[1]}" "--request $wheat_delivery" \
              "--stock $wheat $wheat_asked"; do
  "$save_probe" "$(slot_file 2)" $change >/dev/null || fail "cannot set up slot 2: $change"
done
load_from_slot 2
money_before=$(probe 2 money)

menu $items
rest_at $(sub_menu_cell 1)                      # 売却's tip
shot item-menu
sub_menu 1 2                                    # 売却
shot item-sale-list
click "${list_first_check[@]}"
shot item-sale-checked
click "${list_excute[@]}" 2                     # 売却
shot item-sold
save_to_slot 3
[[ $(probe 3 items | wc -w) == 1 ]] || fail "the sale did not take one item: $(probe 3 items)"
money_sold=$(probe 3 money)
((money_sold > money_before)) || fail "the sale did not raise the money: $money_before -> $money_sold"

menu $kingdom
sub_menu 0 2                                    # 依頼
shot delivery-request
click "${dialog_ok[@]}" 2                       # はい
shot delivered
save_to_slot 4
[[ $(probe 4 request) == "$wheat_delivery:1" ]] || fail "the request was not done: $(probe 4 request)"
[[ $(probe 4 goods.$wheat) == 0:* ]] || fail "the delivery did not take the wheat: $(probe 4 goods.$wheat)"
(($(probe 4 money) == money_sold + delivery_money)) || fail "the delivery paid $money_sold -> $(probe 4 money)"

menu $system
sub_menu 0 2                                    # 設定
shot settings
click 260 250                                   # the wait slider's increase arrow
shot settings-wait-changed
click "${list_excute[@]}" 2                     # 設定
"$close_tool" "$game"
wait_for_exit 30 || fail "closing the window ended with exit code $?"
[[ $(wait_setting) != "Wait=0" ]] || fail "the changed wait was not written: $(wait_setting)"
kept=$(wait_setting)

start_game
click 400 462                                   # 続きから
slot_row 1
click "${system_excute[@]}"                     # ロード
click "${dialog_ok[@]}" 2                       # はい
menu $system
sub_menu 0 2                                    # 設定
shot settings-after-restart
click 730 40                                    # ×
menu $system
sub_menu 1 2                                    # 記録
click "${system_end[@]}"                        # 終了する
shot quit-question
click "${dialog_ok[@]}"                         # はい
wait_for_exit 30 || fail "quitting ended with exit code $?"
[[ $(wait_setting) == "$kept" ]] || fail "the wait changed without the dialog: $(wait_setting)"
