# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by scripts that need an X server of their own (bash).
#
# start_xvfb LOGFILE: starts Xvfb on the first free display from :90 and
# exports DISPLAY. The server takes its number by its lock file, as xvfb-run
# does, so that servers started by others at the same time never share it.
# Sets xvfb_pid; stop_xvfb ends the server again.
xvfb_pid=

start_xvfb() {
  local log=$1 n owner
  for n in $(seq 90 189); do
    [ -e "/tmp/.X$n-lock" ] && continue
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp 2>"$log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
      owner=$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock" || true)
      if [ "$owner" = "$xvfb_pid" ] && [ -S "/tmp/.X11-unix/X$n" ]; then
        DISPLAY=":$n"
        export DISPLAY
        return 0
      fi
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  done
  echo "could not start Xvfb:" >&2
  cat "$log" >&2
  return 1
}

stop_xvfb() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
  fi
}
