# SPDX-License-Identifier: GPL-3.0-or-later
"""A throw-away desktop for end-to-end tests of the game: its own X server,
window manager, session bus and accessibility bus, torn down on exit.

Everything the tests learn about the game comes from outside the process:
window geometry from the X server and the window manager's frame extents,
and what a screen reader would hear from the AT-SPI bus.
"""

import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

SKIP = 77  # CTest's SKIP_RETURN_CODE for these tests

TOOLS = ["Xvfb", "openbox", "xdotool", "xwininfo", "xprop", "dbus-daemon"]
BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def missing_tools(accessibility=False):
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if accessibility:
        if not os.access(BUS_LAUNCHER, os.X_OK):
            missing.append(BUS_LAUNCHER)
        try:
            import gi  # noqa: F401
            gi.require_version("Atspi", "2.0")
            import pyatspi  # noqa: F401
        except (ImportError, ValueError):
            missing.append("python3-pyatspi")
    return missing


def skip_unless_tools(accessibility=False, more=()):
    missing = missing_tools(accessibility) + list(more)
    if missing:
        print("skipped: missing " + ", ".join(missing))
        sys.exit(SKIP)


_libc = ctypes.CDLL(None, use_errno=True)


def _die_with_parent():
    # If the harness itself is killed (a CTest timeout), nothing it started
    # may outlive it.
    _libc.prctl(1, signal.SIGKILL)  # PR_SET_PDEATHSIG
    os.setpgrp()


class Failure(Exception):
    pass


class Desktop:
    """Xvfb on a free display, then on request openbox, a session bus and
    the accessibility bus. Use as a context manager."""

    def __init__(self, width=1280, height=1024):
        self.size = (width, height)
        self.procs = []
        self.logs = {}
        self.tmp = tempfile.mkdtemp(prefix="vantrell-desktop-")
        self.env = {k: v for k, v in os.environ.items()
                    if not k.startswith(("DBUS_", "AT_SPI", "QT_", "XDG_", "DISPLAY", "WAYLAND"))}
        self.env["XDG_RUNTIME_DIR"] = self.tmp
        self.env["HOME"] = self.tmp
        self.display = None

    def __enter__(self):
        try:
            self._start_x()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def spawn(self, argv, env=None, cwd=None, stdout=subprocess.DEVNULL):
        proc = subprocess.Popen(argv, env=env or self.env, cwd=cwd or self.tmp,
                                stdin=subprocess.DEVNULL, stdout=stdout,
                                stderr=subprocess.STDOUT if stdout != subprocess.DEVNULL else subprocess.DEVNULL,
                                preexec_fn=_die_with_parent)
        self.procs.append(proc)
        return proc

    def stop(self, proc, grace=3.0):
        """Ends one process we started, and its process group."""
        log = self.logs.pop(proc, None)
        if log is not None and proc.poll() is not None and proc.returncode != 0:
            log.seek(0)
            tail = log.read().decode(errors="replace")[-3000:]
            print(f"the game ended by itself with status {proc.returncode}:\n{tail}")
        if log is not None:
            log.close()
        if proc.poll() is None:
            try:
                os.killpg(proc.pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
            try:
                proc.wait(grace)
            except subprocess.TimeoutExpired:
                try:
                    os.killpg(proc.pid, signal.SIGKILL)
                except ProcessLookupError:
                    pass
                proc.wait()
        if proc in self.procs:
            self.procs.remove(proc)

    def close(self):
        for proc in reversed(list(self.procs)):
            self.stop(proc)
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _start_x(self):
        read_end, write_end = os.pipe()
        w, h = self.size
        proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{w}x{h}x24",
             "-nolisten", "tcp", "-noreset", "+extension", "XTEST"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, pass_fds=(write_end,), preexec_fn=_die_with_parent)
        self.procs.append(proc)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise Failure("Xvfb did not start")
                number += chunk
        self.display = ":" + number.decode().strip()
        self.env["DISPLAY"] = self.display

    def start_window_manager(self, wait=True):
        proc = self.spawn(["openbox", "--sm-disable"])
        if wait:
            poll(lambda: "_NET_SUPPORTING_WM_CHECK(WINDOW)" in self.x(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]),
                 10, "openbox to manage the screen")
        return proc

    def start_buses(self):
        """A session bus and the accessibility bus on it; the environment of
        this process is pointed at them so that pyatspi finds them."""
        self.start_session_bus()
        self.spawn([BUS_LAUNCHER, "--launch-immediately"])
        poll(lambda: "AT_SPI_BUS" in (found := self.x(["xprop", "-root", "AT_SPI_BUS"])) and
             "not found" not in found,
             10, "the accessibility bus")
        for key in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR"):
            os.environ[key] = self.env[key]

    def start_session_bus(self):
        read_end, write_end = os.pipe()
        proc = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", f"--print-address={write_end}",
             f"--address=unix:dir={self.tmp}"],
            env=self.env, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, pass_fds=(write_end,), preexec_fn=_die_with_parent)
        self.procs.append(proc)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            address = pipe.readline().decode().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def game_env(self, scale=None, accessibility=False):
        env = dict(self.env)
        env["QT_QPA_PLATFORM"] = "xcb"
        if scale is not None:
            env["QT_SCALE_FACTOR"] = str(scale)
        if accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
            env["QT_ACCESSIBILITY"] = "1"
        return env

    def start_game(self, program, folder, scale=None, accessibility=False):
        """The game, its output kept so that a crash can be shown."""
        log = open(os.path.join(self.tmp, f"game-{len(self.logs)}.log"), "w+b")
        proc = self.spawn([program], env=self.game_env(scale, accessibility), cwd=folder, stdout=log)
        self.logs[proc] = log
        return proc

    # --- the X server, seen from outside ---

    def x(self, argv):
        out = subprocess.run(argv, env=self.env, capture_output=True, text=True, timeout=20)
        return out.stdout + out.stderr

    def windows(self, title, pid=None):
        argv = ["xdotool", "search", "--all", "--onlyvisible"]
        if pid is not None:
            argv += ["--pid", str(pid)]
        argv += ["--name", f"^{title}$"]
        return [int(w) for w in self.x(argv).split() if w.isdigit()]

    def outer_geometry(self, window):
        """The window's outer rectangle (frame included) in device pixels,
        or None while the window manager has not framed it."""
        info = self.x(["xwininfo", "-id", str(window)])
        fields = {}
        for line in info.splitlines():
            if ":" in line:
                key, _, value = line.partition(":")
                fields[key.strip()] = value.strip()
        try:
            x, y = int(fields["Absolute upper-left X"]), int(fields["Absolute upper-left Y"])
            w, h = int(fields["Width"]), int(fields["Height"])
        except (KeyError, ValueError):
            return None
        extents = self.x(["xprop", "-id", str(window), "_NET_FRAME_EXTENTS"])
        if "=" not in extents:
            return None
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        return (x - left, y - top, w + left + right, h + top + bottom)

    def settled_geometry(self, window, quiet=0.6, timeout=10):
        """The outer rectangle once it has stopped changing for a while."""
        deadline = time.monotonic() + timeout
        last, since = None, time.monotonic()
        while time.monotonic() < deadline:
            now = self.outer_geometry(window)
            if now != last:
                last, since = now, time.monotonic()
            elif now is not None and time.monotonic() - since >= quiet:
                return now
            time.sleep(0.05)
        raise Failure(f"window {window} did not settle (last {last})")

    def wait_window(self, title, pid=None, timeout=60):
        found = poll(lambda: self.windows(title, pid), timeout, f"a window titled {title!r}")
        return found[0]

    def key(self, *keys):
        """Key presses through the X server's XTest extension."""
        subprocess.run(["xdotool", "key", "--delay", "40", *keys], env=self.env, check=True, timeout=20)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "40", text], env=self.env, check=True, timeout=20)


def game_argument(usage):
    """The game's path, the one argument of a whole-game test."""
    if len(sys.argv) < 2:
        print(usage)
        sys.exit(2)
    return sys.argv[1]


def seed():
    """The random seed of a test's choices: VANTRELL_DESKTOP_SEED, or a new
    one, printed so that a failure can be played again."""
    import random
    value = int(os.environ.get("VANTRELL_DESKTOP_SEED", "0")) or random.randrange(1, 10 ** 6)
    print(f"seed {value}")
    return value


def write_scores(folder, table):
    """A scores.dat of (name, score) entries, lowest first, as the game writes it."""
    with open(os.path.join(folder, "scores.dat"), "wb") as f:
        for name, score in table:
            f.write(f"{name}\r\n{score} \r\n".encode())


def poll(probe, timeout, what, interval=0.05):
    deadline = time.monotonic() + timeout
    while True:
        value = probe()
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(interval)


def centred_over(outer, base):
    """How far, in device pixels, an outer rectangle lies from the centre of
    `base`: (dx, dy) of its top-left against the exact centred corner."""
    x, y, w, h = outer
    bx, by, bw, bh = base
    return (x - (bx + (bw - w) / 2), y - (by + (bh - h) / 2))


def centre_error(outer, screen):
    """How far an outer rectangle lies from the centre of the screen."""
    return centred_over(outer, (0, 0, *screen))


def run(main):
    """Runs a test's main with a deadline, so that a hung game still gets
    everything torn down and the failure reported."""
    def on_alarm(*_):
        raise Failure("the test ran out of time")
    signal.signal(signal.SIGALRM, on_alarm)
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))
    signal.alarm(int(os.environ.get("VANTRELL_DESKTOP_DEADLINE", "280")))
    try:
        failures = main()
    except Failure as failure:
        print(f"FAILED: {failure}")
        sys.exit(1)
    if failures:
        print(f"FAILED: {len(failures)} check(s)")
        for f in failures:
            print("  " + f)
        sys.exit(1)
    print("passed")
