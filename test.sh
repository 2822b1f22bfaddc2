#!/usr/bin/env bash
# Installs what is missing, builds the game and its tests with AddressSanitizer and UBSan, and runs
# the tests. The benchmarks are measured in a Release build of their own (bench/README.md).
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVO_SANITIZE=ON -DRUVO_BENCH=OFF
cd build-test
# One busy test a processor at a time; the end-to-end runs, which mostly wait on the game's
# pacing, take no processor's slot and run beside them, three at a time.
processors=$(nproc)
printf '{"version": {"major": 1, "minor": 0}, "local": [{"cpus": [{"id": "all", "slots": %d}]}]}\n' \
  "$processors" >processors.json
ctest --output-on-failure -j "$((processors + 3))" --resource-spec-file processors.json
