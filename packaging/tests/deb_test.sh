#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package, checks it with lintian, installs it with dpkg -i,
# and checks the installed game as a player meets it: /usr/bin/vantrell opens
# its window on an X server; the desktop entry, started with gio, keeps the
# scores in the player's data folder; man renders every page. Then dpkg -r must
# leave no file of the package behind.
#
# It installs system-wide, so it runs as root only, on a machine that may be
# changed (CI runs it); it never runs inside scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ "$(id -u)" -ne 0 ]; then
  echo "deb_test: installs the package system-wide, so it runs as root only (CI does)" >&2
  exit 2
fi
installed() { dpkg-query -W -f='${Status}' vantrell 2>/dev/null | grep -q 'ok installed'; }
if installed; then
  echo "deb_test: a vantrell package is installed already; remove it first" >&2
  exit 1
fi

scripts/setup.sh
deb=$(scripts/package.sh)

scratch=$(mktemp -d)
# shellcheck source=scripts/lib/game.sh
. scripts/lib/game.sh
cleanup() {
  stop_desktop
  if installed; then dpkg -r vantrell >/dev/null || true; fi
  rm -rf -- "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# dpkg ARG...: dpkg, waiting while another program holds its lock (apt, say).
dpkg_waiting() {
  local i
  for i in $(seq 60); do
    if dpkg "$@" 2>"$scratch/dpkg.err"; then return 0; fi
    grep -q 'lock' "$scratch/dpkg.err" || break
    sleep 2
  done
  cat "$scratch/dpkg.err" >&2
  return 1
}

echo "package: $deb ($(stat -c %s "$deb") bytes)"
echo "Depends: $(dpkg-deb -f "$deb" Depends)"
echo "Recommends: $(dpkg-deb -f "$deb" Recommends)"

echo "--- lintian (errors fail the test)"
lintian_status=0
lintian --pedantic --display-info --fail-on error "$deb" >"$scratch/lintian.out" 2>&1 || lintian_status=$?
grep -v '^running with root privileges' "$scratch/lintian.out" || true
[ "$lintian_status" -eq 0 ] || fail "lintian found errors (status $lintian_status)"

expected="usr/bin/vantrell
usr/bin/vantrell-count
usr/bin/vantrell-launch
usr/share/applications/vantrell.desktop
usr/share/doc/vantrell/changelog.gz
usr/share/doc/vantrell/copyright
usr/share/icons/hicolor/128x128/apps/vantrell.png
usr/share/icons/hicolor/32x32/apps/vantrell.png
usr/share/icons/hicolor/64x64/apps/vantrell.png
usr/share/icons/hicolor/scalable/apps/vantrell.svg
usr/share/man/man1/vantrell-count.1.gz
usr/share/man/man6/vantrell-launch.6.gz
usr/share/man/man6/vantrell.6.gz
usr/share/metainfo/io.github.vantrell.Vantrell.metainfo.xml"
actual=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./||' | LC_ALL=C sort)
[ "$actual" = "$(LC_ALL=C sort <<<"$expected")" ] ||
  fail "the package holds other files than expected:$(diff <(LC_ALL=C sort <<<"$expected") - <<<"$actual")"

echo "--- dpkg -i"
dpkg_waiting -i "$deb" >/dev/null || fail "dpkg -i failed"
mapfile -t package_paths < <(dpkg-query -L vantrell)

echo "--- /usr/bin/vantrell opens its window"
packaging/tests/start_test.sh /usr/bin/vantrell || fail "/usr/bin/vantrell did not start and end as it should"

start_desktop "$scratch"

echo "--- the desktop entry, through gio launch, keeps the scores in the data folder"
home=$scratch/home
mkdir "$home"
(cd / && HOME=$home && export HOME && unset XDG_DATA_HOME &&
  gio launch /usr/share/applications/vantrell.desktop) || fail "gio launch failed"
window=$(game_window) || fail "the desktop entry showed no window within 30 seconds"
game_pid=$(xdotool getwindowpid "$window")
[ "$(readlink "/proc/$game_pid/exe")" = /usr/bin/vantrell ] || fail "the window is not /usr/bin/vantrell's"
[ "$(readlink "/proc/$game_pid/cwd")" = "$home/.local/share/vantrell" ] ||
  fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not the data folder"
end_game "$game_pid"
game_pid=
default_table "$home/.local/share/vantrell/scores.dat"

echo "--- man renders every page"
for page in /usr/share/man/man6/vantrell.6.gz /usr/share/man/man1/vantrell-count.1.gz \
            /usr/share/man/man6/vantrell-launch.6.gz; do
  name=$(basename "$page" .gz)
  title=$(tr '[:lower:]' '[:upper:]' <<<"${name%.*}")"(${name##*.})"
  text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$scratch/man.err") || fail "man -l $page failed"
  [ ! -s "$scratch/man.err" ] || fail "man -l $page warns: $(cat "$scratch/man.err")"
  [[ "$(head -n 1 <<<"$text")" == "$title"* ]] || fail "man -l $page does not render $title"
  [[ "$text" == *"EXIT STATUS"* ]] || fail "$page gives no exit status"
done

echo "--- dpkg -r leaves no file of the package behind"
dpkg_waiting -r vantrell >/dev/null || fail "dpkg -r failed"
! installed || fail "dpkg -r left the package installed"
left=()
for path in "${package_paths[@]}"; do
  [ -e "$path" ] || continue
  # A folder stays when something else is in it or another package owns it too.
  if [ -d "$path" ] && { [ -n "$(ls -A -- "$path")" ] || dpkg-query -S "$path" >/dev/null 2>&1; }; then
    continue
  fi
  left+=("$path")
done
[ ${#left[@]} -eq 0 ] || fail "dpkg -r left behind: ${left[*]}"
echo "deb_test: all checks passed"
