#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# CI's Debian 13 stage, on a Debian 12 machine: makes a Debian 13 (trixie)
# system with debootstrap in a scratch folder and, chrooted into it,
#   - scripts/setup.sh installs what the tests need, as on any new machine;
#   - scripts/test.sh builds everything with warnings as errors and runs every
#     test, the desktop tests included, from a copy of this checkout's files;
#   - the package built here on Debian 12 (scripts/package.sh) is installed with
#     apt, opens its window on an X server, and is removed again.
# Without a network the Debian 13 system cannot be made: the stage says that
# it is skipped and ends with status 0.
#
# Each step runs in mount and process namespaces of its own, so the mounts in
# the chroot and anything started there end with the step, however it ends.
# The tests and the installed game run with no network at all, which also
# keeps their X servers and buses apart from any that the host runs.
# Runs as root only (debootstrap, chroot, mounts); CI runs it from .ci/run.
set -euo pipefail
self=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
cd "$(dirname "$0")/.."

mirror=http://deb.debian.org/debian
suite=trixie

# --- inside a step's namespaces: mount what a running system has, then chroot
if [ "${1:-}" = --step ]; then
  root=$2
  shift 2
  mount -t proc proc "$root/proc"
  mount -t sysfs sysfs "$root/sys"
  mount --bind /dev "$root/dev"
  mount -t devpts -o newinstance,ptmxmode=0666,mode=0620 devpts "$root/dev/pts"
  mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
  mount -t tmpfs -o mode=1777,nosuid,nodev shm "$root/dev/shm"
  exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "test-debian13: needs root for debootstrap, chroot and mounts (CI runs it as root)" >&2
  exit 2
fi

skip() {
  echo "test-debian13: SKIPPED: $*"
  exit 0
}

started=$SECONDS
lap=$SECONDS
timings=()
# timed WHAT: notes how long the step just ended took.
timed() {
  timings+=("$1 $((SECONDS - lap)) s")
  lap=$SECONDS
}

# The package first, so that a fault in it shows before the long part.
deb=$(scripts/package.sh)
timed "package built on Debian 12"

scripts/setup.sh debian13 || skip "debootstrap is missing and could not be installed (no network?)"

scratch=$(mktemp -d /var/tmp/vantrell-debian13.XXXXXX)
root=$scratch/root
ns_pid=
cleanup() {
  if [ -n "$ns_pid" ]; then
    kill -KILL "$ns_pid" 2>/dev/null || true
    wait "$ns_pid" 2>/dev/null || true
  fi
  # The kernel ends the rest of a step's processes with its namespace; wait
  # for that, so that none of them still writes in the folder.
  local p running
  for _ in $(seq 100); do
    running=0
    for p in /proc/[0-9]*; do
      [ "$(readlink "$p/root" 2>/dev/null)" != "$root" ] || running=1
    done
    [ "$running" -eq 1 ] || break
    sleep 0.1
  done
  # The mounts live only in the steps' namespaces; should one show here all
  # the same, deleting the folder would reach through it, so it stays.
  if grep -qF " $root/" /proc/self/mountinfo; then
    echo "test-debian13: something is still mounted under $root; left in place" >&2
    return
  fi
  rm -rf --one-file-system -- "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# in_namespaces [--no-network] COMMAND...: COMMAND in mount and process
# namespaces of its own, and with --no-network in a network namespace with no
# network. Its mounts and every process it starts end with it, however it
# ends; a signal to this script ends it at once.
in_namespaces() {
  local net=() status=0
  if [ "$1" = --no-network ]; then
    net=(--net)
    shift
  fi
  unshare --mount --propagation private --pid --fork --kill-child "${net[@]}" "$@" &
  ns_pid=$!
  wait "$ns_pid" || status=$?
  ns_pid=
  return "$status"
}

# step [--no-network] COMMAND...: COMMAND in the chroot, in namespaces as above.
step() {
  local net=()
  if [ "$1" = --no-network ]; then
    net=(--no-network)
    shift
  fi
  in_namespaces "${net[@]}" "$self" --step "$root" "$@"
}

echo "--- debootstrap --variant=minbase $suite"
# debootstrap mounts in the new system as it works; in namespaces of its own,
# none of that can outlive it.
if ! in_namespaces debootstrap --variant=minbase "$suite" "$root" "$mirror" >"$scratch/debootstrap.log" 2>&1; then
  tail -n 5 "$scratch/debootstrap.log"
  skip "could not make a Debian 13 system from $mirror (no network?)"
fi
timed "debootstrap"

# The checkout's own files, as a fresh clone has them: no build folders.
mkdir "$root/src"
git ls-files -z | tar --null --files-from=- -cf - | tar -xf - -C "$root/src"
cp -- "$deb" "$root/tmp/"
deb_name=$(basename "$deb")

echo "--- scripts/setup.sh on Debian 13"
step /src/scripts/setup.sh all
timed "set-up (apt)"

echo "--- scripts/test.sh on Debian 13, warnings as errors"
step --no-network /usr/bin/env CMAKE_ARGS=-DVANTRELL_WERROR=ON /src/scripts/test.sh
timed "build and tests"

echo "--- the package built on Debian 12, installed with apt on Debian 13"
step apt-get install -y -q --no-install-recommends "/tmp/$deb_name"
step --no-network /src/packaging/tests/start_test.sh /usr/bin/vantrell
mapfile -t package_files < <(step dpkg-query -L vantrell)
[ ${#package_files[@]} -gt 0 ] || { echo "FAIL: dpkg-query lists no files of vantrell" >&2; exit 1; }
step apt-get remove -y -q vantrell
# Every file of the package goes; folders may stay, for other packages.
left=$(step /bin/sh -c 'for f; do [ -d "$f" ] || [ ! -e "$f" ] || echo "$f"; done' sh "${package_files[@]}")
[ -z "$left" ] || { echo "FAIL: apt-get remove left behind: $left" >&2; exit 1; }
timed "package on Debian 13"

echo "test-debian13: all passed on Debian 13 in $((SECONDS - started)) s:"
printf '  %s\n' "${timings[@]}"
