#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what this machine lacks for one purpose:
#   setup.sh play      building and playing the game (scripts/run.sh)
#   setup.sh package   that, and making the Debian package (scripts/package.sh)
#   setup.sh [all]     everything: the tests, benchmarks, fuzzing, the desktop
#                      and package tests too (scripts/test.sh, .ci/run)
#   setup.sh debian13  what scripts/test-debian13.sh needs on a Debian 12
#                      machine to make a Debian 13 system (debootstrap)
#   setup.sh --list [SET]   prints the packages of a set that are missing, installs nothing
# Debian 12 or 13 (or a close relative) with apt-get; uses sudo when not root.
set -euo pipefail

list_only=0
if [ "${1:-}" = "--list" ]; then
  list_only=1
  shift
fi

play=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libx11-dev
  fonts-comic-neue
)
package=(dpkg-dev file)
debian13=(debootstrap debian-archive-keyring)
# clang and libclang-rt-dev both follow the release's default LLVM (14 on
# Debian 12, 19 on 13), so the fuzzer's runtime always matches the compiler.
everything=(
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-dev
  desktop-file-utils appstream
  xvfb xauth openbox xdotool x11-utils dbus-x11 at-spi2-core python3-pyatspi python3-gi
  mutter xwayland sway wtype qt6-wayland
  lintian man-db libglib2.0-bin
  orca speech-dispatcher
)

case "${1:-all}" in
  play) packages=("${play[@]}") ;;
  package) packages=("${play[@]}" "${package[@]}") ;;
  all) packages=("${play[@]}" "${package[@]}" "${everything[@]}") ;;
  debian13) packages=("${debian13[@]}") ;;
  *) echo "usage: setup.sh [--list] [play | package | all | debian13]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ "$list_only" -eq 1 ]; then
  [ ${#missing[@]} -eq 0 ] || printf '%s\n' "${missing[@]}"
  exit 0
fi
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null 2>&1; then
  echo "setup: these packages are missing and there is no apt-get to install them: ${missing[*]}" >&2
  exit 1
fi
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "setup: these packages are missing and installing them needs root (no sudo found): ${missing[*]}" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
if ! "${sudo[@]}" apt-get update -q || ! "${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"; then
  echo "setup: apt-get could not install: ${missing[*]}" >&2
  exit 1
fi
