# The steps of a play on the area screen, the technology tree and the price panel, and the
# checks that compare regions of two screenshots. Sourced after play_session.sh by a script that
# has also set region_tool (png_region).

# Places on the screens (window pixels).
# The minimap's box lies at (640, 40) on the main and the area screens alike; these points lie well
# inside the capital's walled disc and the first plain.
minimap_capital=(700 90) minimap_first_plain=(720 102)
# The area screen: the map of 8 x 5 tiles of 80 x 80 at (80, 190), the information panel's values,
# and the menu's 3 cells of 50 x 25 with 3 pixels between them at (40, 80).
area_map=(80 190 640 400)
area_info=(325 114 200 60)
# A point of the area screen between the information panel and the minimap, where no control lies.
area_blank=(580 120)
explore=0 build=1 demolish=2
# The main screen's menu cell of 研究 and its sub-menu cell of 系図.
research=5 tech_tree=0
# The technology tree's queue line, its return label, and the main screen's research bar.
tech_queue_line=(20 560 760 40)
tech_return=(725 542)
research_bar=(200 5 400 30)
# The adventurer's money and payments on the main screen.
money_rows=(10 370 250 50)
# The part of a message or count dialog's box over the screen that lies clear of the price
# panel's strip (which keeps naming the goods last under the pointer).
dialog_box=(200 150 340 240)

tile_x() { echo $(($2 * 80 + 40)); }
tile_y() { echo $((($1 - 1) * 80 + 190 + 40)); }
# A tile's square but its edges, its marker bar and where a selection outline lies.
tile_inside() { echo $(($2 * 80 + 1)) $((($1 - 1) * 80 + 190 + 1)) 78 73; }
# A tile's top pixel row, where a selection outline is drawn.
tile_top_row() { echo $(($2 * 80)) $((($1 - 1) * 80 + 190)) 80 1; }

# How many pixels of the rectangle X Y W H differ between two screenshots.
pixels_changed() { "$region_tool" "$1" "$2" "$3" "$4" "$5" "$6" || fail "cannot compare $1 and $2"; }
# Fails unless the region changed / stayed as it was between the screenshots A and B.
expect_changed() {
  local what=$1 changed
  changed=$(pixels_changed "${@:2}")
  ((changed > 0)) || fail "$what: nothing changed in ${*:4} between $(basename "$2") and $(basename "$3")"
}
expect_same() {
  local what=$1 changed
  changed=$(pixels_changed "${@:2}")
  ((changed == 0)) || fail "$what: $changed pixels changed in ${*:4} between $(basename "$2") and $(basename "$3")"
}

# The main screen's or the area screen's minimap: the first plain, the capital.
go_to_first_plain() { click_at_rest "${minimap_first_plain[@]}" 2; }
go_home() { click_at_rest "${minimap_capital[@]}" 2; }
hover_tile() { rest_at "$(tile_x "$1" "$2")" "$(tile_y "$1" "$2")"; }
select_tile() { click_at_rest "$(tile_x "$1" "$2")" "$(tile_y "$1" "$2")"; }
area_command() { click_at_rest $((40 + $1 * 53 + 25)) 92 "${2:-1}"; }

# The sortie dialog at (50, 20): the first person of its grid (the player), the first formation,
# and 出陣.
sortie_first_person=(130 91) sortie_first_formation=(110 360) sortie_excute=(680 562)
send_player_out() {
  click "${sortie_first_person[@]}"
  click_at_rest "${sortie_first_formation[@]}"
  click "${sortie_excute[@]}" 2
}

# 研究 -> 系図, and a technology's tile of the tree at its (left, top).
open_tech_tree() {
  menu $research
  sub_menu $tech_tree 2
}
click_technology() { click_at_rest $(($1 + 60)) $(($2 + 12)); }
leave_tech_tree() { click_at_rest "${tech_return[@]}" 2; }

# The improvement dialog at (50, 20): the first row of its list of improvements and of its list of
# builders, the list of improvements itself (above where a notice's box lies), and its 建設 label.
improvement_first_row=(220 91) builder_first_row=(220 352)
improvement_list=(70 60 375 120)
build_label=(630 550 100 25)
# The settlement (開拓村), the one improvement open from the start: it stands on any land.
settlement=13

# The price panel's cell (row, col) at (287, 420), 100 x 30 a cell.
price_cell() { echo $((287 + $2 * 100 + 30)) $((420 + $1 * 30 + 12)); }
click_price_cell() { click_at_rest $(price_cell "$1" "$2") 2; }

# On the area screen: the tile (row, col) hovered (the information panel describes it) and selected
# (its outline), then 建設 refused on it (unexplored) and the refusal closed, the map and the
# selection left as they were. The last shot stays in $refusal_closed.
hover_select_and_refuse_build() {
  local plain=$1 row=$2 col=$3 hovered selected selected_away
  hover_tile "$row" "$col"
  snap tile-hovered
  hovered=$snapped
  expect_changed "the hovered tile is described" "$plain" "$hovered" "${area_info[@]}"
  select_tile "$row" "$col"
  snap tile-selected
  selected=$snapped
  expect_changed "the selected tile is outlined" "$hovered" "$selected" $(tile_top_row "$row" "$col")
  # The map with the tile selected and the pointer away from it, as it is to be after the refusal.
  rest_at "${area_blank[@]}"
  snap tile-selected-pointer-away
  selected_away=$snapped
  area_command $build
  snap build-refused
  expect_changed "建設 on an unexplored tile is refused" "$selected" "$snapped" "${dialog_box[@]}"
  click "${dialog_ok[@]}"
  # The map hears the pointer where the notice's button was: compared with the pointer away again.
  rest_at "${area_blank[@]}"
  snap refusal-closed
  refusal_closed=$snapped
  expect_same "the refusal leaves the map and the selection" "$selected_away" "$refusal_closed" "${area_map[@]}"
}

# On the area screen of the first plain: the explored tile (ROW, COL) hovered and selected, 建設
# opens the improvement dialog, the settlement and the player picked enable its 建設, and the order
# puts the building on the tile and its name in the information panel. The slot saved back at the
# capital holds the building on the tile, the player building it and the money paid; that shot of
# the capital stays in $home.
order_building_on_tile() {
  local row=$1 col=$2 hovered selected dialog money_before building weeks
  money_before=$(probe 20 money)
  go_to_first_plain
  hover_tile "$row" "$col"
  snap explored-tile-hovered
  hovered=$snapped
  select_tile "$row" "$col"
  rest_at "${area_blank[@]}"
  snap explored-tile-selected
  selected=$snapped
  area_command $build 2
  snap improvement-dialog
  dialog=$snapped
  expect_changed "建設 on an explored tile opens the improvement dialog" "$selected" "$dialog" \
    "${improvement_list[@]}"
  click_at_rest "${improvement_first_row[@]}"
  click_at_rest "${builder_first_row[@]}"
  snap improvement-chosen
  expect_changed "the improvement and the builder picked enable 建設" "$dialog" "$snapped" "${build_label[@]}"
  click_at_rest "${list_excute[@]}" 2
  rest_at "${area_blank[@]}"
  snap building-ordered
  expect_changed "the tile shows the building" "$selected" "$snapped" $(tile_inside "$row" "$col")
  hover_tile "$row" "$col"
  snap building-described
  expect_changed "the information panel names the building" "$hovered" "$snapped" "${area_info[@]}"
  go_home
  save_to_slot 7
  snap home-with-order
  home=$snapped
  building=$(probe 7 tiles)
  [[ $building =~ ^1:$row:$col:$settlement:([0-9]+)\ $ ]] || fail "no settlement being built on the tile: $building"
  weeks=${BASH_REMATCH[1]}
  ((weeks > 0)) || fail "the settlement stands finished at once: $building"
  [[ $(action_of 7 0) == 4 ]] || fail "the player was not set to build: $(probe 7 action.0)"
  (($(probe 7 money) < money_before)) || fail "the building cost nothing: $money_before -> $(probe 7 money)"
}
