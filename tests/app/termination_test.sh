#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the game in an empty folder, sends it SIGTERM once it is ready for it,
# and expects it to end normally with the default table written to scores.dat.
set -eu
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$program" &
pid=$!

# Ready is when the game catches SIGHUP, SIGINT and SIGTERM (signals 1, 2 and
# 15: the bits 0x4003 of the caught-signal mask in /proc), which it arranges
# just before it opens its window. A signal sent earlier would simply kill it.
caught=0
tries=0
while [ $((caught & 0x4003)) -ne $((0x4003)) ]; do
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game ended before it was ready" >&2
    exit 1
  fi
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ]; then
    echo "the game did not get ready within 30 seconds" >&2
    kill -KILL "$pid"
    exit 1
  fi
  sleep 0.1
  mask=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/$pid/status" 2>/dev/null || true)
  # The low four hex digits hold signals 1 to 16.
  caught=$((0x0${mask#"${mask%????}"}))
done

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
if [ "$status" -ne 0 ]; then
  echo "the game ended with status $status" >&2
  exit 1
fi
size=$(wc -c < scores.dat)
if [ "$size" -ne 81 ]; then
  echo "scores.dat holds $size bytes, not the 81 of the default table" >&2
  exit 1
fi
