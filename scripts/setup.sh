#!/usr/bin/env bash
# Installs whatever this Debian 12 machine lacks to build and test the game, then
# configures and builds it in ./build. Run by play.sh and test.sh; BJ_WERROR=ON
# in the environment makes warnings errors (as .ci/run does).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev libsdl2-mixer-dev
          libgtest-dev libgmock-dev fonts-dejavu-core libxcb1-dev libx11-dev locales
          clang-format)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${BJ_WERROR:+-DBJ_WERROR=$BJ_WERROR} > /dev/null
cmake --build build -j "$(nproc)"
