#!/usr/bin/env bash
# Installs what is missing, builds the game and its archives, and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/setup.sh build -DCMAKE_BUILD_TYPE=Release -DRUVO_TESTS=OFF -DRUVO_BENCH=OFF
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "The game is built (build/game/ruvo) but no display is available to show it." >&2
  exit 1
fi
exec build/game/ruvo
