# SPDX-License-Identifier: GPL-3.0-or-later
"""The real screen reader on a test desktop: Orca from Debian's package, with
its default settings, speaking through speech-dispatcher. The one voice that
speech-dispatcher has writes each text it is given to a file instead of a
sound card (its audio goes to libao's null driver), so that a test hears
exactly what a player would.

Use after Desktop.start_window_manager() and Desktop.start_buses().
"""

import os
import shutil
import threading
import time

from desktop import Failure

TOOLS = ["orca", "speech-dispatcher"]
GENERIC_MODULE = "/usr/lib/speech-dispatcher-modules/sd_generic"


def missing_tools():
    missing = [t for t in TOOLS if shutil.which(t) is None]
    if not os.access(GENERIC_MODULE, os.X_OK):
        missing.append(GENERIC_MODULE)
    return missing


class Speech:
    """Everything spoken since Orca started, line by line as the synthesiser
    received it, each with the time it arrived."""

    def __init__(self, d):
        self.d = d
        self.heard = []  # (monotonic time, text)
        self.path = os.path.join(d.tmp, "spoken.txt")
        self._lock = threading.Lock()
        self._stop = threading.Event()
        self._thread = None

    def start(self, timeout=60):
        d = self.d
        conf = os.path.join(d.tmp, "speechd")
        os.makedirs(os.path.join(conf, "modules"), exist_ok=True)
        open(self.path, "w").close()
        socket = os.path.join(d.tmp, "speechd.sock")
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write(f'CommunicationMethod "unix_socket"\nSocketPath "{socket}"\n'
                    'Timeout 0\nAudioOutputMethod "libao"\n'
                    'AddModule "capture" "sd_generic" "capture.conf"\n'
                    'DefaultModule capture\nLanguageDefaultModule "en" "capture"\n')
        # The module's command is given each text shell-quoted as $DATA.
        with open(os.path.join(conf, "modules", "capture.conf"), "w") as f:
            f.write(f'GenericExecuteSynth "printf \'%s\\\\n\' \\\'$DATA\\\' >> {self.path}"\n'
                    'GenericLanguage "en" "en" "utf-8"\nAddVoice "en" "MALE1" "en"\n')
        with open(os.path.join(d.tmp, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        d.env["SPEECHD_ADDRESS"] = f"unix_socket:{socket}"
        d.spawn(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", conf,
                 "--log-dir", d.tmp])
        deadline = time.monotonic() + 10
        while not os.path.exists(socket):
            if time.monotonic() > deadline:
                raise Failure("speech-dispatcher did not start")
            time.sleep(0.05)

        self._thread = threading.Thread(target=self._follow, daemon=True)
        self._thread.start()
        # Orca keeps its settings in a folder of its own, empty here: a new
        # user's defaults. Its debug log is kept only on request.
        prefs = os.path.join(d.tmp, "orca-prefs")
        os.makedirs(prefs, exist_ok=True)
        argv = ["orca", "--replace", "--user-prefs", prefs]
        if os.environ.get("VANTRELL_ORCA_DEBUG"):
            argv += ["--debug-file", os.environ["VANTRELL_ORCA_DEBUG"]]
        d.spawn(argv)
        self.wait_for(0, lambda text: "Screen reader on" in text, timeout, "Orca to start")

    def close(self):
        self._stop.set()
        if self._thread:
            self._thread.join(2)

    def _follow(self):
        with open(self.path, encoding="utf-8", errors="replace") as f:
            pending = ""
            while not self._stop.is_set():
                chunk = f.read()
                if chunk:
                    pending += chunk
                    *lines, pending = pending.split("\n")
                    now = time.monotonic()
                    with self._lock:
                        self.heard.extend((now, line) for line in lines)
                else:
                    time.sleep(0.02)

    def mark(self):
        with self._lock:
            return len(self.heard)

    def lines(self, since=0):
        with self._lock:
            return [text for _, text in self.heard[since:]]

    def text(self, since=0):
        """What was said since a mark, as one text with single spaces."""
        return " ".join(" ".join(self.lines(since)).split())

    def wait_for(self, since, probe, timeout, what, quiet=0.4):
        """Waits until probe(text since the mark) holds, then until nothing
        more has been said for `quiet` seconds; returns the text."""
        deadline = time.monotonic() + timeout
        while not probe(self.text(since)):
            if time.monotonic() > deadline:
                raise Failure(f"timed out waiting for {what}; heard since: {self.lines(since)!r}")
            time.sleep(0.05)
        while True:
            with self._lock:
                last = self.heard[-1][0] if self.heard else 0
            if time.monotonic() - last >= quiet or time.monotonic() > deadline + 5:
                return self.text(since)
            time.sleep(0.05)

    def repeats(self, window=1.0, ignore=()):
        """Sentences said twice within `window` seconds (key echoes aside)."""
        found = []
        with self._lock:
            heard = list(self.heard)
        for i, (t, line) in enumerate(heard):
            if not line.strip() or line.strip() in ignore:
                continue
            for t2, line2 in heard[i + 1:]:
                if t2 - t > window:
                    break
                if line2.strip() == line.strip():
                    found.append(f"{line.strip()} ({t2 - t:.2f} s apart)")
        return found
