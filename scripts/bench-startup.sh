#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: times the game from its start to the first paint of its
# main window and reads its processor time and peak memory (max RSS), side by
# side with a bare Qt main window built in the same build, once with a File and
# Help menu bar like the game's and once without. Runs on $DISPLAY, or on an
# Xvfb of its own when there is none. Prints the medians and the game's ratios.
#
# The yardstick is the window with the menu bar: a window that draws text pays
# for fonts at start-up, which a text-free window never does. The goal is at
# most 1.2 times its time to first paint and 1.1 times its peak memory, judged
# on medians of at least 15 runs.
#   RUNS        measured runs of each program (default 20), after 2 warm-up runs each
#   BUILD_DIR   build folder (default: build)
#   CMAKE_ARGS  extra arguments for the configure step
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
build=${BUILD_DIR:-build}
runs=${RUNS:-20}
case "$runs" in
  '' | *[!0-9]* | 0) echo "bench-startup: RUNS must be a whole number above 0" >&2; exit 2 ;;
esac
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DVANTRELL_BUILD_UI=ON -DVANTRELL_BUILD_BENCH=ON ${CMAKE_ARGS:-} >/dev/null
cmake --build "$build" --target vantrell vantrell_bare_window vantrell_startup_watch

build_path=$(cd "$build" && pwd)
watch=$build_path/bench/startup/vantrell-startup-watch
game=$build_path/app/vantrell
bare=$build_path/bench/startup/vantrell_bare_window
build_type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$build/CMakeCache.txt")

scratch=$(mktemp -d)
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
cleanup() {
  stop_xvfb
  rm -rf -- "$scratch"
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ]; then
  start_xvfb "$scratch/xvfb.log"
fi

# Every program runs alike: on X, in an empty folder (the game finds no scores.dat).
export QT_QPA_PLATFORM=xcb
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$scratch/runtime"
  export XDG_RUNTIME_DIR=$scratch/runtime
fi
mkdir "$scratch/work"

# measure NAME TITLE PROGRAM [ARG...]: one run; its "paint-ms cpu-ms KiB" is added to $scratch/NAME.
measure() {
  local name=$1 title=$2 line paint cpu rss
  shift 2
  if ! line=$(cd "$scratch/work" && "$watch" --title "$title" -- "$@"); then
    echo "bench-startup: a run of $name failed" >&2
    exit 1
  fi
  read -r paint cpu rss <<<"$line"
  echo "${paint#*=} ${cpu#*=} ${rss#*=}" >>"$scratch/$name"
}

# The window with menus is the yardstick; the plain one shows what drawing any
# text costs at start-up, for reading the figures.
programs=(bare menus game)
run() {
  case "$1" in
    bare) measure bare 'Bare window' "$bare" ;;
    menus) measure menus 'Bare window' "$bare" --menus ;;
    game) measure game Vantrell "$game" ;;
  esac
}

echo "bench-startup: $runs runs of each program on $DISPLAY ($build_type build)" >&2
for _ in 1 2; do
  for p in "${programs[@]}"; do run "$p"; done
done
rm -f -- "$scratch"/{bare,menus,game}
# Rotate the order, so that no program always runs in another's wake.
for i in $(seq 0 $((runs - 1))); do
  for k in 0 1 2; do run "${programs[$(((i + k) % 3))]}"; done
done

# stats FILE COLUMN: median, lowest and highest of one column.
stats() {
  cut -d' ' -f"$2" "$1" | sort -n | awk '
    { v[NR] = $1 }
    END {
      m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      printf "%s %s %s\n", m, v[1], v[NR]
    }'
}
{
  for p in "${programs[@]}"; do
    echo "$p $(stats "$scratch/$p" 1) $(stats "$scratch/$p" 2) $(stats "$scratch/$p" 3)"
  done
} | awk -v runs="$runs" '
  { ms[$1] = $2; lo[$1] = $3; hi[$1] = $4; cpu[$1] = $5; kib[$1] = $8; klo[$1] = $9; khi[$1] = $10 }
  function row(name, label) {
    printf "%-24s %8.1f %8.1f %8.1f   %8.1f   %8.1f %8.1f %8.1f\n", label, ms[name], lo[name], hi[name],
           cpu[name], kib[name] / 1024, klo[name] / 1024, khi[name] / 1024
  }
  # Fewer than 15 runs give figures to look at, not a verdict.
  function verdict(ratio, goal) {
    if (runs < 15) return sprintf("%.2f (goal %.2f: not judged, fewer than 15 runs)", ratio, goal)
    return sprintf("%.2f (goal %.2f: %s)", ratio, goal, ratio <= goal ? "met" : "missed")
  }
  END {
    printf "%-24s %26s   %8s   %26s\n", "", "first paint, ms", "CPU, ms", "peak memory, MiB"
    printf "%-24s %8s %8s %8s   %8s   %8s %8s %8s\n", "", "median", "lowest", "highest", "median", "median", "lowest", "highest"
    row("bare", "bare window")
    row("menus", "bare window with menus")
    row("game", "vantrell")
    printf "\nvantrell / bare window with menus: time %s, memory %s; CPU %.2f\n",
           verdict(ms["game"] / ms["menus"], 1.2), verdict(kib["game"] / kib["menus"], 1.1),
           cpu["game"] / cpu["menus"]
    printf "vantrell / bare window: time %.2f, memory %.2f; CPU %.2f\n", ms["game"] / ms["bare"],
           kib["game"] / kib["bare"], cpu["game"] / cpu["bare"]
    printf "bare window with menus / bare window: time %.2f, memory %.2f; CPU %.2f (what any text costs)\n",
           ms["menus"] / ms["bare"], kib["menus"] / kib["bare"], cpu["menus"] / cpu["bare"]
    printf "medians of %d runs of each\n", runs
  }'
