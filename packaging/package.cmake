# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, packed by CPack from this build's own install rules.
# scripts/package.sh makes the build it is meant for (installed under /usr,
# Debian's build flags, no tests) and runs `cpack -G DEB` in it.
set(CPACK_PACKAGE_NAME vantrell)
set(CPACK_PACKAGE_VENDOR "The Vantrell developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "cribbage hand-counting game for one player")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"Vantrell teaches the counting of cribbage hands. A game is seven hands dealt
from one shuffled pack: in each you send two cards to the crib, a starter is
turned, and you count your hand and then the crib. You say how many points you
see first; the game then counts the cards itself, lists every fifteen, run,
pair, flush and nobs, and gives whatever you missed or over-claimed to the
computer's Muggins tally. Your peg runs along a 122-hole board, and the five
best scores are kept.

The package also holds vantrell-count, which counts a hand by the game's rules
on the command line and ranks the ways to discard.")
# No address exists yet; the reserved domain .invalid says so rather than
# inventing one that might reach a stranger.
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "The Vantrell developers <developers@vantrell.invalid>")
# Debian keeps the games section for programs under /usr/games; Vantrell's
# programs live in /usr/bin, and the game's purpose is to teach counting.
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# dpkg-shlibdeps reads the libraries the programs link. Qt loads its X11
# platform plugin at run time, which no link shows, and without it the game
# cannot open a window; that one dependency is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS fonts-comic-neue)

# Everything a plain install puts in place.
set(CPACK_INSTALL_CMAKE_PROJECTS "${PROJECT_BINARY_DIR};Vantrell;ALL;/")
set(CPACK_GENERATOR DEB)
include(CPack)
