#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Where the game's windows open on a real X server under openbox, measured
from outside: the main window centred on the screen by its outer size,
whatever the window manager's timing and the scale factor; the About box and
the high-score table centred over the main window by their own outer size;
the claim window and the score report at their offsets from its corner; a
window the player has moved left there when its frame changes.

usage: placement_test.py GAME [starts]
"""

import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Desktop, centre_error, centred_over  # noqa: E402

TOLERANCE = 1.0  # device pixels
# A map request that openbox drops while it is starting is openbox's: a bare Qt
# window started in its first 0.1 s loses about one map in four. Such a start
# is made again a little later; only a desktop that keeps losing them fails.
LOST_MAPS_ALLOWED = 10


class MapRequestLost(Exception):
    pass


def start_and_measure(program, screen, delay=None, scale=None):
    """A fresh X server and window manager; the game starts `delay` seconds
    after the window manager (None: once it manages the screen). Returns the
    main window's settled outer rectangle."""
    with Desktop(*screen) as d, tempfile.TemporaryDirectory() as folder:
        d.start_window_manager(wait=delay is None)
        if delay:
            time.sleep(delay)
        game = d.start_game(program, folder, scale=scale)
        try:
            window = d.wait_window("Vantrell", game.pid, timeout=15)
        except desktop.Failure:
            # openbox, starting, now and then drops a window's map request: the
            # window stays unmapped and unmanaged, and nothing of the game's
            # placement can be seen. Anything else is a failure of the game.
            unmapped = [w for w in d.x(["xdotool", "search", "--all", "--pid", str(game.pid),
                                         "--name", "^Vantrell$"]).split()
                        if "IsUnMapped" in d.x(["xwininfo", "-id", w]) and
                        "WM_STATE:  not found" in d.x(["xprop", "-id", w, "WM_STATE"])]
            if unmapped and game.poll() is None:
                raise MapRequestLost() from None
            raise
        outer = d.settled_geometry(window)
        d.stop(game)
        return outer


def check_centred(failures, what, error):
    dx, dy = error
    if abs(dx) > TOLERANCE or abs(dy) > TOLERANCE:
        failures.append(f"{what}: off centre by ({dx:+.1f}, {dy:+.1f}) px")


def main_window_starts(program, failures, starts):
    rng = random.Random(int(os.environ.get("VANTRELL_DESKTOP_SEED", "0")) or None)
    screen = (1280, 1024)
    lost = 0
    for i in range(starts):
        # Spread the delays over the window manager's start-up, from at once to 0.9 s.
        for attempt in range(LOST_MAPS_ALLOWED + 1):
            delay = round((i % 10) * 0.1 + rng.uniform(0, 0.05), 3) if i or attempt else 0
            try:
                outer = start_and_measure(program, screen, delay=delay)
                break
            except MapRequestLost:
                lost += 1
                print(f"start {i + 1}: openbox never mapped the window; started again")
                if lost > LOST_MAPS_ALLOWED:
                    raise desktop.Failure(f"openbox lost {lost} windows; the desktop is not usable") from None
        check_centred(failures, f"start {i + 1}, {delay:.2f} s after openbox, outer {outer}",
                      centre_error(outer, screen))


def dialogs(program, failures):
    """At each scale: the main window centred on the screen; the About box and
    the high-score table, opened from the menus by their access keys, each
    checked against the main window's outer rectangle; then the windows of a
    count."""
    for scale, screen in ((1, (1280, 1024)), (1.5, (1920, 1200)), (2, (2560, 1600))):
        with Desktop(*screen) as d, tempfile.TemporaryDirectory() as folder:
            d.start_window_manager()
            game = d.start_game(program, folder, scale=scale)
            main = d.settled_geometry(d.wait_window("Vantrell", game.pid))
            check_centred(failures, f"scale {scale} on {screen[0]}x{screen[1]}, outer {main}",
                          centre_error(main, screen))
            for title, keys in (("About Vantrell", ["alt+h", "a"]), ("High Scores", ["alt+f", "h"])):
                for opening in (1, 2):
                    d.key(*keys)
                    window = d.wait_window(title, game.pid)
                    outer = d.settled_geometry(window)
                    check_centred(failures, f"{title} (opening {opening}, scale {scale}), outer {outer}, "
                                  f"main {main}", centred_over(outer, main))
                    d.key("Return")
                    desktop.poll(lambda: not d.windows(title, game.pid), 10, f"{title} to close")
            first_count(d, game, main, scale, failures)
            d.stop(game)


def first_count(d, game, main, scale, failures):
    """The claim window and the score report of the first hand's count sit at
    fixed offsets in twips from the main window's outer corner. Played by
    keys: deal, raise the first two cards, send them, count, claim 0."""
    d.key("F2")
    time.sleep(0.3)
    d.key("1", "2")
    time.sleep(0.3)
    d.key("Tab", "space")  # Send to Crib
    time.sleep(0.3)
    d.key("space")  # the focus has passed on to Show Hand Points
    for title, offset in (("Point Count", (1000, 1000)), ("Hand Score", (125, 750))):
        window = d.wait_window(title, game.pid)
        x, y, _, _ = d.settled_geometry(window, quiet=0.3)
        dx = x - (main[0] + offset[0] / 15 * scale)
        dy = y - (main[1] + offset[1] / 15 * scale)
        if abs(dx) > TOLERANCE or abs(dy) > TOLERANCE:
            failures.append(f"{title} at scale {scale}: off its place by ({dx:+.1f}, {dy:+.1f}) px")
        if title == "Point Count":
            d.key("space")  # claims 0; a count above 0 brings the Muggins message first
            desktop.poll(lambda: d.windows("Muggins", game.pid) or d.windows("Hand Score", game.pid), 10,
                         "the count's next window")
            if d.windows("Muggins", game.pid):
                d.key("Return")


def moved_window_stays(program, failures):
    """A window the player has moved stays there when its frame changes
    later: openbox's Un/Decorate, from the window menu, takes the title bar
    away and gives it back."""
    with Desktop() as d, tempfile.TemporaryDirectory() as folder:
        d.start_window_manager()
        game = d.start_game(program, folder)
        window = d.wait_window("Vantrell", game.pid)
        centred = d.settled_geometry(window)
        d.x(["xdotool", "windowmove", str(window), "40", "30"])
        moved = desktop.poll(lambda: (g := d.settled_geometry(window, quiet=0.3)) != centred and g, 10,
                             "the main window to move")

        def frame():
            return d.x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])

        for step in ("undecorated", "decorated again"):
            before = frame()
            for _ in range(5):
                # The window menu takes a moment to open on a busy machine:
                # a "d" that came too soon is tried again.
                d.x(["xdotool", "windowactivate", "--sync", str(window)])
                d.key("alt+space")
                time.sleep(0.5)
                d.key("d")  # Un/Decorate
                try:
                    desktop.poll(lambda: frame() != before, 3, "")
                    break
                except desktop.Failure:
                    d.key("Escape")
            else:
                raise desktop.Failure(f"the main window was never {step}")
            outer = d.settled_geometry(window, quiet=0.5)
            # The frame's title bar comes and goes above the client area, which stays put.
            if abs(outer[0] - moved[0]) > TOLERANCE or abs(outer[1] - moved[1]) > 30:
                failures.append(f"moved to {moved[:2]}, then {step}: outer {outer}, centred was {centred}")
        d.stop(game)


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    desktop.skip_unless_tools()
    program = sys.argv[1]
    starts = int(sys.argv[2]) if len(sys.argv) > 2 else 30
    failures = []
    main_window_starts(program, failures, starts)
    dialogs(program, failures)
    moved_window_stays(program, failures)
    return failures


if __name__ == "__main__":
    desktop.run(main)
