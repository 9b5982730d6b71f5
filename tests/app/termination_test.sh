#!/bin/sh
# Starts the game in an empty folder, sends it SIGTERM once it is up, and
# expects it to end normally with the default table written to scores.dat.
set -eu
program=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$program" &
pid=$!
sleep 3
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
