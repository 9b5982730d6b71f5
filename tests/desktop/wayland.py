# SPDX-License-Identifier: GPL-3.0-or-later
"""Throw-away Wayland desktops for end-to-end tests of the game: GNOME's
mutter, headless with XWayland, and sway, headless; each with its own session
bus and accessibility bus, torn down on exit. What the game shows is read
from the accessibility bus, which works the same on every compositor; keys go
in as a keyboard would send them: through XWayland's XTest on mutter, through
a virtual keyboard (wtype) on sway.

Also one hand of the game played by keys, with a look at every window that
opens on the way.
"""

import os
import pwd
import shutil
import stat
import subprocess
import sys
import tempfile
import time

import desktop
from desktop import Failure, poll

X11_SOCKETS = "/tmp/.X11-unix"
GAME_ACCESSIBILITY = {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1", "QT_ACCESSIBILITY": "1"}


def skip_unless(*tools):
    missing = [t for t in tools + ("dbus-daemon",) if shutil.which(t) is None]
    missing += [t for t in desktop.missing_tools(accessibility=True)
                if t in (desktop.BUS_LAUNCHER, "python3-pyatspi")]
    if missing:
        # CI installs them all (scripts/setup.sh): there a missing one is a fault.
        print(("FAILED: " if os.environ.get("CI") else "skipped: ") + "missing " + ", ".join(missing))
        sys.exit(1 if os.environ.get("CI") else desktop.SKIP)


class Session(desktop.Desktop):
    """A session bus and the accessibility bus in a fresh runtime folder; the
    compositor is started by a subclass."""

    def __init__(self, width=1280, height=1024):
        super().__init__(width, height)
        self.env.pop("XAUTHORITY", None)

    def _start_x(self):
        self.start_session_bus()
        self.start_compositor()

    def start_accessibility(self):
        """The accessibility bus, found through the session bus; this process
        is pointed at the buses so that pyatspi finds them."""
        self.spawn([desktop.BUS_LAUNCHER, "--launch-immediately"])
        poll(lambda: subprocess.run(
            ["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path", "/org/a11y/bus",
             "--method", "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True, timeout=20).returncode == 0,
             10, "the accessibility bus")
        for key in ("DISPLAY", "XAUTHORITY", "WAYLAND_DISPLAY"):
            os.environ.pop(key, None)
        for key in ("DISPLAY", "XAUTHORITY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            if key in self.env:
                os.environ[key] = self.env[key]

    def start_compositor(self):
        raise NotImplementedError

    def start_game(self, program, folder):
        log = open(os.path.join(self.tmp, f"game-{len(self.logs)}.log"), "w+b")
        env = {**self.game_env(), **GAME_ACCESSIBILITY}
        proc = self.spawn([program], env=env, cwd=folder, stdout=log)
        self.logs[proc] = log
        return proc

    def game_output(self, proc):
        log = self.logs.get(proc)
        if log is None:
            return ""
        log.seek(0)
        return log.read().decode(errors="replace")


class Mutter(Session):
    """GNOME's compositor, headless on a virtual monitor, with XWayland; the
    game is told it runs on a GNOME Wayland session and left to choose its
    platform."""

    def start_compositor(self):
        ensure_x11_socket_folder()
        ready = os.path.join(self.tmp, "mutter-ready")
        w, h = self.size
        # mutter starts the command once XWayland is up, with DISPLAY and
        # XAUTHORITY set for it.
        self.compositor = self.spawn(
            ["mutter", "--headless", "--wayland", "--wayland-display=vantrell-wayland", "--sm-disable",
             f"--virtual-monitor={w}x{h}", "--", "sh", "-c",
             'printf "%s\\n%s\\n" "$DISPLAY" "$XAUTHORITY" > "$0.part" && mv "$0.part" "$0" && exec sleep 100000',
             ready])
        poll(lambda: os.path.exists(ready) or self.compositor.poll() is not None, 30, "mutter and XWayland")
        if self.compositor.poll() is not None:
            raise Failure("mutter did not start")
        with open(ready) as f:
            display, authority = f.read().split("\n")[:2]
        self.display = display
        self.env.update(DISPLAY=display, XAUTHORITY=authority, WAYLAND_DISPLAY="vantrell-wayland")

    def game_env(self, scale=None, accessibility=False):
        env = dict(self.env)
        env.update(XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_DESKTOP="gnome", XDG_SESSION_TYPE="wayland")
        return env


class Sway(Session):
    """sway, headless, with no X server; sway will not run as root, so it
    runs as an unprivileged user when the test is root."""

    sway_folder = None

    def close(self):
        super().close()
        if self.sway_folder:
            shutil.rmtree(self.sway_folder, ignore_errors=True)

    def start_compositor(self):
        # sway's own folder lies outside this desktop's, which only root may enter.
        runtime = self.sway_folder = tempfile.mkdtemp(prefix="vantrell-sway-")
        config = os.path.join(runtime, "config")
        w, h = self.size
        with open(config, "w") as f:
            f.write(f"output HEADLESS-1 resolution {w}x{h}\nxwayland disable\n")
        argv = ["sway", "--config", config]
        if os.geteuid() == 0:
            user = pwd.getpwnam("nobody")
            for path in (runtime, config):
                os.chown(path, user.pw_uid, user.pw_gid)
            argv = ["setpriv", f"--reuid={user.pw_uid}", f"--regid={user.pw_gid}", "--clear-groups"] + argv
        env = dict(self.env, XDG_RUNTIME_DIR=runtime, HOME=runtime, WLR_BACKENDS="headless",
                   WLR_LIBINPUT_NO_DEVICES="1", WLR_RENDERER="pixman")
        self.compositor = self.spawn(argv, env=env, cwd=runtime)
        socket = poll(lambda: next((os.path.join(runtime, n) for n in os.listdir(runtime)
                                    if n.startswith("wayland-") and not n.endswith(".lock")), None)
                      or self.compositor.poll() is not None, 30, "sway")
        if self.compositor.poll() is not None:
            raise Failure("sway did not start")
        # Named by its path, the socket needs no runtime folder of sway's own.
        self.env["WAYLAND_DISPLAY"] = socket
        self.start_keyboard()

    def game_env(self, scale=None, accessibility=False):
        env = dict(self.env)
        env.update(XDG_CURRENT_DESKTOP="sway", XDG_SESSION_TYPE="wayland")
        # Qt 6.4's Wayland platform leaves objects of its own behind at exit
        # (its xdg-activation tokens, parts of its plugins), which the leak
        # checker of a sanitizer build would report as the game's. The game's
        # own leaks are looked for on X11.
        if "ASAN_OPTIONS" in env:
            env["ASAN_OPTIONS"] += ":detect_leaks=0"
        return env

    def start_keyboard(self):
        """Keys go in through wtype's virtual keyboards, one made for each key
        and removed again. One more keyboard stays the whole time, typing
        nothing: were the last keyboard to go, the game's window would lose
        the keyboard focus, and the focus within it could not be read."""
        self.spawn(["wtype", "-s", str(24 * 3600 * 1000)])

    def key(self, *keys):
        for k in keys:
            # The game must hear of the new keyboard before its key comes.
            argv = ["wtype", "-s", "300"]
            *mods, name = k.split("+")
            for m in mods:
                argv += ["-M", m]
            argv += ["-k", name] if len(name) > 1 else [name]
            for m in reversed(mods):
                argv += ["-m", m]
            subprocess.run(argv, env=self.env, check=True, timeout=20)

    def type(self, text):
        subprocess.run(["wtype", "-s", "300", text], env=self.env, check=True, timeout=20)


def ensure_x11_socket_folder():
    """XWayland puts its socket in /tmp/.X11-unix, which mutter wants
    writable by all with the sticky bit, as every system makes it at boot; an
    X server started earlier by root under a umask may have made it 1755."""
    try:
        mode = os.lstat(X11_SOCKETS).st_mode
    except FileNotFoundError:
        os.mkdir(X11_SOCKETS)
        mode = 0
    if stat.S_IMODE(mode) != 0o1777:
        if os.geteuid() != 0:
            print(f"skipped: {X11_SOCKETS} is not mode 1777 and only root may mend it")
            sys.exit(desktop.SKIP)
        os.chmod(X11_SOCKETS, 0o1777)


class Hand:
    """One hand of the game played by keys, read from the accessibility bus.
    `look(title)` is called on each window as it opens."""

    def __init__(self, d, pid, look=lambda title: None):
        import reader
        self.r = reader
        self.d, self.look = d, look
        self.game = reader.Game(pid)
        self.messages = []

    def button(self, root, label):
        import pyatspi
        found = self.game.find(root, lambda n: n.getRole() == pyatspi.ROLE_PUSH_BUTTON
                               and self.r.name(n) == label and self.r.showing(n))
        return found[0] if found else None

    def press(self, title, label):
        """Tabs to a button until it has the focus, then presses it."""
        root = self.game.window(title)
        self.r.wait_for(lambda: self.button(root, label), 20, f"the button {label!r}")
        for _ in range(12):
            focus = self.game.focus(root)
            if focus is not None and self.r.name(focus) == label:
                self.d.key("space")
                return
            self.d.key("Tab")
            self.r.pump(0.15)
        raise Failure(f"Tab never reached {label!r}")

    def count(self, button, claim, report):
        self.press("Vantrell", button)
        self.game.window("Point Count")
        self.look("Point Count")
        if claim:
            self.d.type(str(claim))
            self.r.wait_for(lambda: (f := self.game.focus(self.game.window("Point Count"))) is not None
                            and self.r.name(f) == str(claim), 10, f"the focus on claim button {claim}")
        self.d.key("space")
        self.game.gone("Point Count")
        shown = self.r.wait_for(lambda: next((w for w in self.game.windows()
                                              if self.r.name(w) in ("Muggins", "Recount", report)), None),
                                20, "the count's next window")
        title = self.r.name(shown)
        if title != report:
            self.messages.append(title)
            self.look(title)
            self.press(title, "OK")
            self.game.gone(title)
            self.game.window(report)
        self.look(report)
        self.press(report, "OK")
        self.game.gone(report)

    def play(self, number):
        """Deals hand `number` (1 to 6; the first by F2), sends the first two
        cards to the crib, claims 0 for the hand, which brings the Muggins box
        whenever it has points, and 29 for the crib, which brings the Recount
        box."""
        self.game.window("Vantrell")
        self.look("Vantrell")
        if number == 1:
            self.d.key("F2")
        else:
            self.press("Vantrell", "Next Hand")
        dealt = f"Hands left: {7 - number}"
        self.r.wait_for(lambda: self.game.find(self.game.window("Vantrell"), lambda n: self.r.name(n) == dealt),
                        20, f"hand {number} to be dealt")
        self.d.key("1", "2")
        self.press("Vantrell", "Send to Crib >>")
        self.count("Show Hand Points", 0, "Hand Score")
        self.count("Show Crib Points", 29, "Crib Score")
        self.r.wait_for(lambda: self.button(self.game.window("Vantrell"), "Next Hand"), 30, "the Next Hand button")


def exit_game(d, game, failures, expected_windows, seen):
    """Checks that every expected window came up, then ends the game by
    File > Exit, as a player would: it must end with status 0."""
    for title in expected_windows:
        if title not in seen:
            failures.append(f"the {title} window never came up")
    d.key("alt+f", "x")
    try:
        status = game.wait(20)
    except subprocess.TimeoutExpired:
        status = None
    said = d.game_output(game)
    if status != 0:
        failures.append(f"the game ended with status {status}: {said[-2000:]}")
    elif said:
        print("the game said:\n" + said)


def timed(what, started):
    print(f"{what} in {time.monotonic() - started:.1f} s")
