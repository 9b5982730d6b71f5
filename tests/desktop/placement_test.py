#!/usr/bin/python3
"""Where the game's windows open on a real X server under openbox, measured
from outside: the main window centred on the screen by its outer size,
whatever the window manager's timing and the scale factor; the About box and
the high-score table centred over the main window by their own outer size.

usage: placement_test.py GAME [starts]
"""

import os
import random
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
from desktop import Desktop, centre_error  # noqa: E402

TOLERANCE = 1.0  # device pixels


def start_and_measure(program, screen, delay=None, scale=None):
    """A fresh X server and window manager; the game starts `delay` seconds
    after the window manager (None: once it manages the screen). Returns the
    main window's settled outer rectangle."""
    with Desktop(*screen) as d, tempfile.TemporaryDirectory() as folder:
        d.start_window_manager(wait=delay is None)
        if delay:
            time.sleep(delay)
        game = d.start_game(program, folder, scale=scale)
        window = d.wait_window("Vantrell", game.pid)
        outer = d.settled_geometry(window)
        d.stop(game)
        return outer


def centred_over(outer, main):
    x, y, w, h = outer
    mx, my, mw, mh = main
    return (x - (mx + (mw - w) / 2), y - (my + (mh - h) / 2))


def check_centred(failures, what, error):
    dx, dy = error
    if abs(dx) > TOLERANCE or abs(dy) > TOLERANCE:
        failures.append(f"{what}: off centre by ({dx:+.1f}, {dy:+.1f}) px")


def main_window_starts(program, failures, starts):
    rng = random.Random(int(os.environ.get("VANTRELL_DESKTOP_SEED", "0")) or None)
    screen = (1280, 1024)
    for i in range(starts):
        # Spread the delays over the window manager's start-up, from at once to 0.9 s.
        delay = round((i % 10) * 0.1 + rng.uniform(0, 0.05), 3) if i else 0
        outer = start_and_measure(program, screen, delay=delay)
        check_centred(failures, f"start {i + 1}, {delay:.2f} s after openbox, outer {outer}",
                      centre_error(outer, screen))
    for scale, screen in ((1, (1280, 1024)), (1.5, (1920, 1200)), (2, (2560, 1600))):
        outer = start_and_measure(program, screen, scale=scale)
        check_centred(failures, f"scale {scale} on {screen[0]}x{screen[1]}, outer {outer}",
                      centre_error(outer, screen))


def dialogs(program, failures):
    """The About box and the high-score table, opened from the menus by their
    access keys, each checked against the main window's outer rectangle."""
    for scale, screen in ((1, (1280, 1024)), (1.5, (1920, 1200)), (2, (2560, 1600))):
        with Desktop(*screen) as d, tempfile.TemporaryDirectory() as folder:
            d.start_window_manager()
            game = d.start_game(program, folder, scale=scale)
            main = d.settled_geometry(d.wait_window("Vantrell", game.pid))
            for title, keys in (("About Vantrell", ["alt+h", "a"]), ("High Scores", ["alt+f", "h"])):
                for opening in (1, 2):
                    d.key(*keys)
                    window = d.wait_window(title, game.pid)
                    outer = d.settled_geometry(window)
                    check_centred(failures, f"{title} (opening {opening}, scale {scale}), outer {outer}, "
                                  f"main {main}", centred_over(outer, main))
                    d.key("Return")
                    desktop.poll(lambda: not d.windows(title, game.pid), 10, f"{title} to close")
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
    return failures


if __name__ == "__main__":
    desktop.run(main)
