#!/usr/bin/env bash
# start_test.sh PROGRAM: starts an installed game as a player's desktop would,
# on an X server and a session bus of its own, in an empty folder: its window
# must show, SIGTERM must end it with status 0, and it must leave the default
# table in scores.dat. The package tests run it, on Debian 12 and on 13.
set -euo pipefail
cd "$(dirname "$0")/../.."
program=$1

scratch=$(mktemp -d)
# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh
# shellcheck source=scripts/lib/game.sh
. scripts/lib/game.sh
bus_pid=
game_pid=
cleanup() {
  [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  stop_xvfb
  rm -rf -- "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

start_xvfb "$scratch/xvfb.log"
export QT_QPA_PLATFORM=xcb
mkdir -m 700 "$scratch/runtime"
export XDG_RUNTIME_DIR=$scratch/runtime
# A session bus of our own, so that nothing starts one behind our back.
{ read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
export DBUS_SESSION_BUS_ADDRESS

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
