#!/usr/bin/env bash
# check_layers.sh SOURCE_DIR
# Checks that every #include under SOURCE_DIR (the src/ folder) follows the layers
#   platform < foundation < contracts < kingdom, people, economy, battle < game < controls
#   < dialogs < screens
# SDL headers only under platform/; a folder includes only its own headers and those of the
# folders it may use below; the four rule folders reach each other only through contracts/;
# the controls use only platform/ and foundation/; the dialogs never include the screens.
# Prints one line per wrong include and exits 1 when there is any; 2 when used wrongly.
set -euo pipefail

if [[ $# -ne 1 || ! -d $1 ]]; then
  echo "usage: check_layers.sh SOURCE_DIR" >&2
  exit 2
fi
src=$(cd "$1" && pwd)

rules="platform foundation contracts"
declare -A allowed=(
  [platform]="platform"
  [foundation]="platform foundation"
  [contracts]="platform foundation contracts"
  [kingdom]="$rules kingdom"
  [people]="$rules people"
  [economy]="$rules economy"
  [battle]="$rules battle"
  [game]="$rules kingdom people economy battle game"
  [controls]="platform foundation controls"
  [dialogs]="$rules kingdom people economy battle game controls dialogs"
  [screens]="$rules kingdom people economy battle game controls dialogs screens"
)

problems=0
report() {
  echo "$1" >&2
  problems=$((problems + 1))
}

while IFS= read -r -d '' file; do
  relative=${file#"$src"/}
  folder=${relative%%/*}
  [[ $folder == "$relative" ]] && folder=""  # a file directly under src/ (the program's main)
  if [[ -n $folder && -z ${allowed[$folder]+set} ]]; then
    report "$relative: the folder $folder has no place in the layers (add it to tools/check_layers.sh)"
    continue
  fi
  line_number=0
  while IFS= read -r line; do
    line_number=$((line_number + 1))
    [[ $line =~ ^[[:space:]]*#[[:space:]]*include[[:space:]]*[\<\"]([^\>\"]+)[\>\"] ]] || continue
    header=${BASH_REMATCH[1]}
    where="$relative:$line_number: #include $header"
    if [[ $header =~ ^(SDL2/)?SDL[_.] ]]; then
      [[ $folder == platform ]] || report "$where: only src/platform/ includes SDL"
      continue
    fi
    target=${header%%/*}
    [[ $header == */* && -n ${allowed[$target]+set} ]] || continue  # a standard or system header
    [[ -z $folder ]] && continue
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      report "$where: $folder/ may include only ${allowed[$folder]// /, }"
    fi
  done < "$file"
done < <(find "$src" -type f \( -name '*.h' -o -name '*.cpp' \) -print0 | sort -z)

if ((problems)); then
  echo "$problems include(s) break the layers" >&2
  exit 1
fi
