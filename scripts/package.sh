#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package: the game and vantrell-count with tests and
# benchmarks off, Debian's hardening flags, installed under /usr, packed by
# CPack, which takes the Depends from dpkg-shlibdeps. Only the package's path
# goes to standard output; all else to standard error.
#   BUILD_DIR   build folder (default: build-deb)
#   CMAKE_ARGS  extra arguments for the configure step
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh package >&2
build=${BUILD_DIR:-build-deb}

# CMake reads these when it first configures a build folder.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
CXXFLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CXXFLAGS LDFLAGS
# shellcheck disable=SC2086
cmake -S . -B "$build" -G Ninja -DCMAKE_INSTALL_PREFIX=/usr \
  -DVANTRELL_BUILD_TESTS=OFF -DVANTRELL_BUILD_BENCH=OFF ${CMAKE_ARGS:-} >&2
cmake --build "$build" >&2
(cd "$build" && cpack -G DEB >&2)

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
deb=$(cd "$build" && pwd)/vantrell_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { echo "package: cpack made no $deb" >&2; exit 1; }
echo "$deb"
