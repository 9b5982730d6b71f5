#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# start_test.sh PROGRAM: starts an installed game as a player's desktop would,
# on an X server and a session bus of its own, in an empty folder: its window
# must show, SIGTERM must end it with status 0, and it must leave the default
# table in scores.dat. The package tests run it, on Debian 12 and on 13.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$1

scratch=$(mktemp -d)
# shellcheck source=scripts/lib/game.sh
. scripts/lib/game.sh
cleanup() {
  stop_desktop
  rm -rf -- "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_desktop "$scratch"
mkdir "$scratch/play"
(cd "$scratch/play" && exec "$program") &
game_pid=$!
game_window >/dev/null || fail "$program showed no window within 30 seconds"
end_game "$game_pid"
status=0
wait "$game_pid" || status=$?
game_pid=
[ "$status" -eq 0 ] || fail "$program ended with status $status"
default_table "$scratch/play/scores.dat"
echo "start_test: $program opened its window and ended cleanly"
