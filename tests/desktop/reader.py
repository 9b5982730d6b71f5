# SPDX-License-Identifier: GPL-3.0-or-later
"""Reading the game the way a screen reader does: through the AT-SPI bus only.
Import after Desktop.start_buses(), which points this process at the buses."""

import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

from desktop import Failure  # noqa: E402

# What role() answers: Role.PUSH_BUTTON, Role.ALERT and so on.
Role = Atspi.Role


def pump(seconds=0.0):
    """Lets AT-SPI events in for a while."""
    context = GLib.MainContext.default()
    deadline = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= deadline:
            return
        time.sleep(0.02)


def wait_for(probe, timeout, what):
    deadline = time.monotonic() + timeout
    while True:
        pump()
        try:
            value = probe()
        except Exception:  # an object that went away while it was read
            value = None
        if value:
            return value
        if time.monotonic() >= deadline:
            raise Failure(f"timed out waiting for {what}")
        time.sleep(0.05)


def role(node):
    """The role as AT-SPI's number, compared with Role's values: the names
    change between releases (at-spi2-core 2.56 calls a push button "button")."""
    try:
        return node.getRole()
    except Exception:
        return None


def role_name(node):
    """The role's name, for the transcript only."""
    try:
        return node.getRoleName()
    except Exception:
        return "?"


def name(node):
    try:
        return node.name or ""
    except Exception:
        return ""


def children(node):
    try:
        return [node.getChildAtIndex(i) for i in range(node.childCount)]
    except Exception:
        return []


def walk(node, depth=0):
    yield node, depth
    for child in children(node):
        if child is not None:
            yield from walk(child, depth + 1)


def states(node):
    try:
        return node.getState()
    except Exception:
        return None


def showing(node):
    s = states(node)
    return bool(s) and s.contains(pyatspi.STATE_SHOWING)


def focused(node):
    s = states(node)
    return bool(s) and s.contains(pyatspi.STATE_FOCUSED)


def text_of(node):
    """The text a screen reader reads out of a label or text box: its Text
    interface if it has one, else its name."""
    try:
        t = node.queryText()
        return t.getText(0, t.characterCount)
    except Exception:
        return name(node)


def extents(node):
    """Screen rectangle (x, y, w, h) as the component reports it."""
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


class Game:
    """The game's application on the bus and what it has said."""

    def __init__(self, pid, timeout=30):
        self.pid = pid
        self.heard = []  # the transcript: what a screen reader would speak
        self.events = {}  # event type -> count
        self.app = wait_for(self._find_app, timeout, "the game on the accessibility bus")
        for kind in ("object:state-changed:focused", "object:property-change:accessible-name",
                     "object:announcement", "window:activate", "object:state-changed:showing",
                     "object:text-changed:insert"):
            pyatspi.Registry.registerEventListener(self._on_event, kind)

    def _find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                continue
        return None

    def _on_event(self, event):
        try:
            if event.source.get_process_id() != self.pid:
                return
        except Exception:
            return
        kind = event.type
        self.events[str(kind)] = self.events.get(str(kind), 0) + 1
        src = event.source
        if kind.startswith("object:state-changed:focused") and event.detail1:
            self.heard.append(f"focus: {name(src)} ({role_name(src)})")
        elif kind.startswith("object:property-change:accessible-name"):
            if showing(src):
                self.heard.append(f"name: {name(src)}")
        elif kind.startswith("object:announcement"):
            self.heard.append(f"announce: {event.any_data}")
        elif kind.startswith("window:activate"):
            self.heard.append(f"window: {name(src)} ({role_name(src)})")
        elif kind.startswith("object:state-changed:showing") and event.detail1 and role(src) == Role.ALERT:
            self.heard.append(f"alert: {name(src)}")

    def windows(self):
        return [w for w in children(self.app) if w is not None and showing(w)]

    def window(self, title, timeout=20):
        return wait_for(lambda: next((w for w in self.windows() if name(w) == title), None), timeout,
                        f"the window {title!r} on the accessibility bus")

    def gone(self, title, timeout=20):
        wait_for(lambda: not any(name(w) == title for w in self.windows()), timeout, f"{title!r} to close")

    def find(self, root, predicate):
        return [n for n, _ in walk(root) if predicate(n)]

    def focus(self, root):
        found = self.find(root, focused)
        return found[-1] if found else None
