#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the scores file fuzzer with clang in build-fuzz/ and runs it on the seed
# files in fuzz/corpus/ for the given number of seconds (default 30).
# Inputs it finds go to build-fuzz/corpus/; a crashing input to build-fuzz/crash-*.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-30}
scripts/setup.sh
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DVANTRELL_WERROR=ON
cmake --build build-fuzz
mkdir -p build-fuzz/corpus
build-fuzz/fuzz_highscores -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -artifact_prefix=build-fuzz/ build-fuzz/corpus fuzz/corpus
