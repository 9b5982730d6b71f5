#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs only what building and playing need, builds the game alone (no
# tests, no benchmarks) in build-play/, and starts it in the current folder
# (where scores.dat is kept).
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
scripts/setup.sh play
cmake -S . -B build-play -G Ninja -DVANTRELL_BUILD_TESTS=OFF -DVANTRELL_BUILD_BENCH=OFF
cmake --build build-play --target vantrell
game=$(pwd)/build-play/app/vantrell
cd "$here"
exec "$game" "$@"
