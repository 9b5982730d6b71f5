#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game on a GNOME Wayland session, under GNOME's own compositor (mutter,
headless, with XWayland), started as a player starts it: no platform chosen.
Whole hands are played by keys until a Muggins box has come up, the About
box and the high-score table are opened, and every window is measured from
outside, on the X server that XWayland
is: it must have a title bar and lie over the main window.

usage: gnome_test.py GAME
"""

import os
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import wayland  # noqa: E402

TITLE_BAR = 20  # device pixels at least: a border alone is thinner


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    wayland.skip_unless("mutter", "Xwayland", "xdotool", "xwininfo", "xprop", "gdbus")
    program = sys.argv[1]
    failures = []
    started = time.monotonic()
    with wayland.Mutter() as d, tempfile.TemporaryDirectory() as folder:
        wayland.timed(f"mutter with XWayland on {d.display}", started)
        d.start_accessibility()
        game = d.start_game(program, folder)
        main_outer = None
        seen = set()

        def look(title):
            nonlocal main_outer
            # The window is found on the X server only if the game chose X11.
            window = d.wait_window(title, game.pid, timeout=20)
            outer = d.settled_geometry(window, quiet=0.3)
            top = int(d.x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"]).split("=")[1].split(",")[2])
            if top < TITLE_BAR:
                failures.append(f"{title}: no title bar (top of frame {top} px), outer {outer}")
            if title == "Vantrell":
                main_outer = main_outer or outer
            else:
                x, y, w, h = outer
                mx, my, mw, mh = main_outer
                if not (mx <= x and my <= y and x + w <= mx + mw and y + h <= my + mh):
                    failures.append(f"{title}: outer {outer} not over the main window {main_outer}")
            if title not in seen:
                seen.add(title)
                print(f"{title}: outer {outer}, title bar {top} px")

        hand = wayland.Hand(d, game.pid, look)
        for number in range(1, 7):
            hand.play(number)
            if "Muggins" in hand.messages:
                break
        wayland.timed(f"{number} hand(s) played, messages {hand.messages}", started)
        for title, keys in (("About Vantrell", ["alt+h", "a"]), ("High Scores", ["alt+f", "h"])):
            d.key(*keys)
            hand.game.window(title)
            look(title)
            hand.press(title, "OK")
            hand.game.gone(title)
        wayland.exit_game(d, game, failures, ("Point Count", "Muggins", "Recount", "Hand Score", "Crib Score",
                                              "About Vantrell", "High Scores"), seen)
    return failures


if __name__ == "__main__":
    desktop.run(main)
