#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer (AddressSanitizer and UBSan on) in build-fuzz/
# and runs each for a given time, at most JOBS at a time, from its seeds and findings (see
# fuzz/CMakeLists.txt). Usage: tools/fuzz.sh [-j JOBS] SECONDS [TARGET...]   (default: all targets)
#
# Each target's grown corpus stays in build-fuzz/corpus/TARGET, its log in build-fuzz/logs/TARGET.log
# and an input that breaks it in build-fuzz/findings/ (TARGET-crash-*, -leak-*, -timeout-*,
# -oom-*). Copy a finding into fuzz/findings/TARGET/, mend it and add a regression test. Exits
# non-zero when any target found something.
set -euo pipefail

jobs=3
if [[ ${1:-} == -j ]]; then
  jobs=$2
  shift 2
fi
if [[ $# -lt 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: tools/fuzz.sh [-j JOBS] SECONDS [TARGET...]" >&2
  exit 2
fi
seconds=$1
shift
libfuzzer="/usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a"
if ! command -v clang++ >/dev/null || ! compgen -G "$libfuzzer" >/dev/null; then
  echo "The fuzz build needs clang and libFuzzer: apt-get install clang libclang-rt-14-dev" >&2
  exit 1
fi
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$root/build-fuzz
all_targets=(slot_file save_body battle_save items_save people_save kingdom_save game_data picture_entry settings_file)
targets=("${all_targets[@]}")
if (($#)); then targets=("$@"); fi

if [[ ! -f $build/build.ninja ]]; then
  CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DRUVO_SANITIZE=ON -DRUVO_FUZZ=ON -DRUVO_TESTS=OFF -DRUVO_BENCH=OFF
fi
ninja -C "$build" -j "$jobs" ruvo_fuzz_seeds "${targets[@]/#/fuzz_}"
mkdir -p "$build/logs" "$build/findings"

run_target() {
  local target=$1 corpus=$build/corpus/$1 findings=$root/fuzz/findings/$1
  mkdir -p "$corpus"
  local corpora=("$corpus" "$build/fuzz/seeds/$target")
  [[ -d $findings ]] && corpora+=("$findings")
  # The targets' temporary folders go to a RAM disk where there is one: the slot target flushes
  # every save it writes, and the disk is shared.
  [[ -d /dev/shm ]] && export TMPDIR=/dev/shm
  if "$build/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=30 -rss_limit_mb=4096 \
      -print_final_stats=1 -artifact_prefix="$build/findings/$target-" "${corpora[@]}" \
      >"$build/logs/$target.log" 2>&1; then
    echo "$target: clean, $(grep -o '^Done [0-9]* runs' "$build/logs/$target.log" | cut -d' ' -f2) runs," \
      "$(ls "$corpus" | wc -l) inputs in its corpus"
  else
    echo "$target: FOUND SOMETHING, see $build/logs/$target.log"
    return 1
  fi
}

status=0
running=0
for target in "${targets[@]}"; do
  if ((running >= jobs)); then
    wait -n || status=1
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
while ((running > 0)); do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
