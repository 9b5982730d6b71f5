#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on Wayland itself, under sway (headless): one hand played by
keys sent through a virtual keyboard, every window of it seen opening on the
accessibility bus, then File > Exit; the game must end with status 0 and
leave its high-score table in scores.dat.

usage: sway_test.py GAME
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import wayland  # noqa: E402


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    wayland.skip_unless("sway", "wtype", "gdbus", "setpriv")
    program = sys.argv[1]
    failures = []
    started = time.monotonic()
    with wayland.Sway() as d, tempfile.TemporaryDirectory() as folder:
        wayland.timed("sway", started)
        d.start_accessibility()
        game = d.start_game(program, folder)
        seen = []
        hand = wayland.Hand(d, game.pid, lambda title: title in seen or seen.append(title))
        hand.play(1)
        wayland.timed(f"one hand played, windows {seen}", started)
        wayland.exit_game(d, game, failures, ("Point Count", "Recount", "Hand Score", "Crib Score"), seen)
        scores = os.path.join(folder, "scores.dat")
        if not os.path.isfile(scores):
            failures.append("no scores.dat written")
        else:
            with open(scores, "rb") as f:
                lines = f.read().split(b"\r\n")
            if len(lines) < 10:
                failures.append(f"scores.dat has {len(lines)} lines: {lines!r}")
    return failures


if __name__ == "__main__":
    desktop.run(main)
