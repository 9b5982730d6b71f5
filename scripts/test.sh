#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Sets up, builds everything and runs every test.
#   BUILD_DIR   build folder (default: build)
#   CMAKE_ARGS  extra arguments for the configure step (CI passes -DVANTRELL_WERROR=ON, sanitizers)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
# Tests and benchmarks on, whatever an earlier configure of this folder chose.
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DVANTRELL_BUILD_TESTS=ON -DVANTRELL_BUILD_BENCH=ON ${CMAKE_ARGS:-}
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
