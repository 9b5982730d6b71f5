# SPDX-License-Identifier: GPL-3.0-or-later
# shellcheck shell=bash
# Sourced by the package tests (bash): a desktop of their own, waiting for the
# game's window and ending the game as a player's desktop would. The sourcing
# script runs from the checkout's top folder and defines fail MESSAGE, which
# reports and exits.

# shellcheck source=scripts/lib/xvfb.sh
. scripts/lib/xvfb.sh

bus_pid=
game_pid=  # the game, while it runs

# start_desktop FOLDER: an X server and a session bus of our own, for the
# game on X11, with its runtime folder in FOLDER. stop_desktop ends them, and
# the game if it still runs.
start_desktop() {
  start_xvfb "$1/xvfb.log"
  export QT_QPA_PLATFORM=xcb
  mkdir -m 700 "$1/runtime"
  export XDG_RUNTIME_DIR=$1/runtime
  # A session bus of our own, so that nothing starts one behind our back.
  { read -r DBUS_SESSION_BUS_ADDRESS; read -r bus_pid; } < <(dbus-daemon --session --fork --print-address=1 --print-pid=1)
  export DBUS_SESSION_BUS_ADDRESS
}

stop_desktop() {
  [ -z "$game_pid" ] || kill -KILL "$game_pid" 2>/dev/null || true
  [ -z "$bus_pid" ] || kill "$bus_pid" 2>/dev/null || true
  stop_xvfb
}

# game_window: prints the id of the game's visible main window once there is
# one, or fails after 30 seconds.
game_window() {
  local i id
  for i in $(seq 300); do
    if id=$(xdotool search --onlyvisible --name '^Vantrell$' 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# ended PID: true once the process is gone or a zombie (a game started by gio
# is not our child, and whoever adopts it may be slow to reap it).
ended() {
  local state
  state=$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null) || return 0
  [ "$state" = Z ]
}

# end_game PID: SIGTERM, which closes the game the normal way; waits for it.
end_game() {
  local i
  kill -TERM "$1"
  for i in $(seq 300); do
    ended "$1" && return 0
    sleep 0.1
  done
  fail "the game did not end within 30 seconds of SIGTERM"
}

# default_table FILE: the table a first game leaves, 81 bytes.
default_table() {
  [ -f "$1" ] || fail "no $1"
  [ "$(wc -c <"$1")" -eq 81 ] || fail "$1 holds $(wc -c <"$1") bytes, not the default table's 81"
}
