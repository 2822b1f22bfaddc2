#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, and runs the tests.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVO_SANITIZE=ON
cd build-test
ctest --output-on-failure -j "$(nproc)"
