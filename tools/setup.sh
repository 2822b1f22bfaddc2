#!/usr/bin/env bash
# Shared set-up of play.sh and test.sh: installs the Debian packages the build needs (as root),
# then configures and builds one build folder. Usage: tools/setup.sh BUILD_DIR [cmake options...]
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libvorbis-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-noto-color-emoji fonts-symbola zlib1g-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-utils libx11-dev
  xfonts-base  # the core X fonts SDL's message box draws with; without them no box appears
  # The fuzz build's compiler and libFuzzer (tools/fuzz.sh); the tests compile every source with
  # clang too (Clang.*), and its sanitizer flags need the runtime package's ignore lists.
  clang libclang-rt-14-dev
)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$package")
  fi
done

if ((${#missing[@]})); then
  if [[ $(id -u) -ne 0 ]]; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Install them as root (sudo apt-get install ${missing[*]}) or run this script as root." >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build_dir=$1
shift
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cmake -S "$root" -B "$root/$build_dir" -G Ninja "$@"
cmake --build "$root/$build_dir"
