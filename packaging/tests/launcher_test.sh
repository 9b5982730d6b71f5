#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs vantrell-launch against a stand-in game that records the folder it was
# started in and its arguments. The folders are named with blanks, quotes and
# wildcards, so that any unquoted expansion in the launcher shows.
# Arguments: the launcher, a scratch folder.
set -eu
launcher=$1 scratch=$2

rm -rf -- "$scratch"
root="$scratch/a b*'\$x"
mkdir -p -- "$root/bin" "$root/home dir" "$root/elsewhere"
cp -- "$launcher" "$root/bin/vantrell-launch"
cat > "$root/bin/vantrell" <<'STUB'
#!/bin/sh
{ pwd; for a in "$@"; do printf '%s\n' "$a"; done; } > "$STUB_LOG"
STUB
chmod +x "$root/bin/vantrell-launch" "$root/bin/vantrell"
export STUB_LOG="$scratch/log"
failures=0

# expect NAME WANTED-FOLDER: the stand-in ran in that folder with the arguments "x  y" and "*".
expect() {
  wanted="$2
x  y
*"
  if [ ! -f "$STUB_LOG" ]; then
    echo "FAIL $1: the game was not started" >&2; failures=$((failures + 1))
  elif [ "$(cat "$STUB_LOG")" != "$wanted" ]; then
    printf 'FAIL %s: expected\n%s\ngot\n%s\n' "$1" "$wanted" "$(cat "$STUB_LOG")" >&2
    failures=$((failures + 1))
  fi
  rm -f -- "$STUB_LOG"
}

home="$root/home dir"
(unset XDG_DATA_HOME; HOME=$home; export HOME; cd /; "$root/bin/vantrell-launch" 'x  y' '*')
expect "no XDG_DATA_HOME" "$home/.local/share/vantrell"

data="$root/data * dir"
(HOME=$home XDG_DATA_HOME=$data; export HOME XDG_DATA_HOME; cd /; "$root/bin/vantrell-launch" 'x  y' '*')
expect "absolute XDG_DATA_HOME" "$data/vantrell"

# A relative XDG_DATA_HOME is not valid and is ignored.
(HOME=$home XDG_DATA_HOME=relative; export HOME XDG_DATA_HOME; cd "$root/elsewhere"; "$root/bin/vantrell-launch" 'x  y' '*')
expect "relative XDG_DATA_HOME" "$home/.local/share/vantrell"
[ ! -e "$root/elsewhere/relative" ] || { echo "FAIL: created a relative data folder" >&2; failures=$((failures + 1)); }

# Started by a relative path, the launcher still finds the game beside it.
(unset XDG_DATA_HOME; HOME=$home; export HOME; cd "$root"; ./bin/vantrell-launch 'x  y' '*')
expect "relative launcher path" "$home/.local/share/vantrell"

# With neither variable there is no data folder to use: fail, start nothing.
if (unset XDG_DATA_HOME HOME; cd "$root/elsewhere"; "$root/bin/vantrell-launch" 'x  y' '*') 2>/dev/null; then
  echo "FAIL no HOME: the launcher succeeded" >&2; failures=$((failures + 1))
fi
[ ! -f "$STUB_LOG" ] || { echo "FAIL no HOME: the game was started" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] || exit 1
echo "launcher: all cases passed"
