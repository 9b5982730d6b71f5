#!/usr/bin/env bash
# Sets up, builds the game and starts it in the current folder (where scores.dat is kept).
set -euo pipefail
here=$(pwd)
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -G Ninja
cmake --build build
if [ ! -x build/app/vantrell ]; then
  echo "run: everything is built, but this version has no game window yet." >&2
  exit 0
fi
cd "$here"
exec "$OLDPWD/build/app/vantrell" "$@"
