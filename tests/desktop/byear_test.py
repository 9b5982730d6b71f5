#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played by ear: the real Orca, with a new user's default
settings, speaks through speech-dispatcher, and this player knows only what
Orca said. It presses the game's documented keys alone, learns its cards
from speech, counts them by the rules and claims the true count, so Muggins
and Recount must never be heard; it checks every counter it hears against
its own bookkeeping. A sentence said twice within a second fails the test,
and so does speech about a button or window that is not shown. The
accessibility tree is read only to confirm what was heard, never to decide.

usage: byear_test.py GAME
"""

import os
import random
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import rules  # noqa: E402
import speech  # noqa: E402
from desktop import Desktop, Failure  # noqa: E402

CARD = r"(?:Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King) of (?:Clubs|Diamonds|Hearts|Spades)"
# at-spi2-core 2.56 calls a push button a "button".
BUTTON = r"(?:push )?button"
PLAYER = "Kit"
LOW_TABLE = [("Lo", -5), ("Lo", -4), ("Lo", -3), ("Lo", -2), ("Lo", -1)]
# What Orca echoes of the keys this player presses, which may come twice.
ECHOES = {"space", "tab", "F2", "Return", "r", "k", "i", "t", "K", *"0123456789"}


def cards_in(text):
    return re.findall(CARD, text)


class EarPlayer:
    def __init__(self, d, voice, pid, rng):
        self.d, self.voice, self.pid, self.rng = d, voice, pid, rng
        self.failures = []
        self.score = 0
        self.muggins = 0
        self.transcript = []  # (key, what was heard) of the first hand

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok

    def press(self, key, *expected, timeout=15, record=False, quiet=0.4):
        """Presses a key and waits until every expected pattern has been
        heard; returns what was heard."""
        since = self.voice.mark()
        self.d.key(key)
        text = self.voice.wait_for(
            since, lambda t: all(re.search(p, t) for p in expected), timeout,
            f"{expected!r} after {key}", quiet=quiet)
        if record:
            self.transcript.append((key, self.voice.lines(since)))
        for said in ("Muggins.", "Recount."):
            if re.search(r"alert " + re.escape(said), text):
                raise Failure(f"after {key}, the true claim brought '{said}': {text!r}")
        for line in self.voice.lines(since):
            m = re.fullmatch(r"(.*?) " + BUTTON + r"\.", line.strip())
            if m:
                self.confirm(m.group(1), key, button=True)
            m = re.match(r"^(?:alert (.+?)\.|(.+?) (?:dialog|frame)\b)", line.strip())
            if m:
                self.confirm(m.group(1) or m.group(2), key, button=False)
        return text

    def confirm(self, name, key, button):
        """A button or window heard is one shown: asked of the accessibility bus."""
        import pyatspi
        import reader
        for app in reader.children(pyatspi.Registry.getDesktop(0)):
            try:
                if app is None or app.get_process_id() != self.pid:
                    continue
            except Exception:
                continue
            nodes = (n for n, _ in reader.walk(app)) if button else reader.children(app)
            for node in nodes:
                if reader.name(node) == name and reader.showing(node) and \
                        (not button or node.getRole() == pyatspi.ROLE_PUSH_BUTTON):
                    return
        what = "button" if button else "window"
        self.check(False, f"after {key}, heard of a {what} {name!r} that is not shown")

    def counters(self, text, left, what):
        m = re.search(r"Score: (-?\d+), Muggins: (\d+), Hands left: (\d+)\.", text)
        if not self.check(m is not None, f"{what}: no counters heard in {text!r}"):
            return
        heard = tuple(int(v) for v in m.groups())
        self.check(heard == (self.score, self.muggins, left),
                   f"{what}: heard Score, Muggins, Hands left {heard}, kept {(self.score, self.muggins, left)}")

    def hand_heard(self, text, count, what):
        m = re.search(r"Your hand: ([^.]*)\.", text)
        if not m:
            raise Failure(f"{what}: no hand heard in {text!r}")
        found = cards_in(m.group(1))
        if len(found) != count or len(set(found)) != count:
            raise Failure(f"{what}: heard {found!r} as the hand")
        return found

    def claim(self, button, cards, crib, final, what, record):
        total, rows = rules.count([rules.parse_card(c) for c in cards], crib=crib, final=final)
        self.press("space", r"alert Point Count\.", r"How many points do you count\?", r"\b0 " + BUTTON,
                   record=record)
        typed = ""
        for digit in str(total) if total else "":
            typed = str(int(typed + digit))
            # The next digit must follow within a second to make one number.
            self.press(digit, rf"\b{typed} " + BUTTON, record=record, quiet=0.05)
        title = "Crib Score" if crib else "Hand Score"
        text = self.press("space", rf"{title} dialog", r"OK " + BUTTON, r"(Nothing scores|pts?: [^.]*)\.",
                          record=record)
        self.check(re.search(rf"Total: {total} pts Muggins: 0 pts", text) is not None,
                   f"{what}: the report's totals heard as {text!r}, expected a total of {total}")
        expected = [f"{d}, {p}: {', '.join(n for n in shown if n)}." for shown, d, p in rows] or ["Nothing scores."]
        heard_rows = re.findall(r"(?:Fifteen|Pair|\d Card Run|Flush|Nobs), \d pts?: [^.]*\.|Nothing scores\.", text)
        self.check(heard_rows == expected, f"{what}: report rows heard {heard_rows!r}, expected {expected!r}")
        self.score += total
        return total

    def hand(self, number, deal_key):
        final = number == 7
        record = number == 1
        left = 7 - number
        dealt = self.press(deal_key, r"Your hand: [^.]*\.", rf"Hands left: {left}\.",
                           *([r"Show Hand Points " + BUTTON] if final else []), record=record)
        cards = self.hand_heard(dealt, 4 if final else 6, f"hand {number} dealt")
        if final:
            self.claim("Show Hand Points", cards, False, True, f"hand {number}", record)
            return

        a, b = sorted(self.rng.sample(range(6), 2))
        self.press(str(a + 1), re.escape(f"{cards[a]}, raised."), record=record)
        self.press(str(b + 1), re.escape(f"{cards[b]}, raised."), r"Send to Crib >> " + BUTTON, record=record)
        if number == 1:
            # A third card stays down and says why; a raised one comes down.
            c = next(i for i in range(6) if i not in (a, b))
            self.press(str(c + 1), re.escape(f"{cards[c]} stays down: two cards are raised already."),
                       record=record)
            text = self.press(str(b + 1), re.escape(f"{cards[b]}, lowered."), record=record)
            self.check("Send to Crib" not in text, f"the hidden Send to Crib >> was heard: {text!r}")
            self.press(str(b + 1), re.escape(f"{cards[b]}, raised."), r"Send to Crib >> " + BUTTON,
                       record=record)
        kept = [c for i, c in enumerate(cards) if i not in (a, b)]
        text = self.press("space", r"Show Hand Points " + BUTTON, rf"Starter: ({CARD})\.", r"Your hand: [^.]*\.",
                          record=record)
        starter = re.search(rf"Starter: ({CARD})\.", text).group(1)
        self.check(self.hand_heard(text, 4, f"hand {number} sent") == kept,
                   f"hand {number}: the hand heard after the crib is not {kept!r}: {text!r}")
        if number == 2:
            # Read again, once the news has had its second: a repeat within
            # a second would count as chatter.
            time.sleep(1.1)
            text = self.press("r", r"Your hand: [^.]*\.", rf"Starter: {starter}\.", r"Hands left: \d+\.",
                              record=True)
            self.counters(text, left, f"hand {number}, the table read with R")

        self.claim("Show Hand Points", kept + [starter], False, False, f"hand {number}", record)
        text = self.press("space", r"Show Crib Points " + BUTTON, r"Hands left: \d+\.", r"The crib: [^.]*\.",
                          record=record)
        self.counters(text, left, f"hand {number} after the hand's count")
        crib = cards_in(re.search(r"The crib: ([^.]*)\.", text).group(1))
        self.check(len(crib) == 4 and crib[2:] == [cards[a], cards[b]],
                   f"hand {number}: the crib heard as {crib!r}, the discards were {cards[a]}, {cards[b]}")
        self.claim("Show Crib Points", crib + [starter], True, False, f"hand {number} crib", record)
        text = self.press("space", r"Next Hand " + BUTTON, r"Hands left: \d+\.", record=record)
        self.counters(text, left, f"hand {number} after the crib's count")

    def end(self):
        text = self.press("space", r"High Score dialog", r"Game over\. Your final score is -?\d+\.",
                          r"Please enter your name")
        self.counters(text, 0, "the game's end")
        m = re.search(r"Game over\. Your final score is (-?\d+)\.", text)
        self.check(int(m.group(1)) == self.score, f"the final score heard is {m.group(1)}, kept {self.score}")
        self.d.type(PLAYER)
        text = self.press("Return", r"High Scores dialog", r"OK " + BUTTON, r"Place 5: [^.]*\.")
        expected = [(PLAYER, self.score)] + list(reversed(LOW_TABLE[1:]))
        heard = re.findall(r"Place (\d): ([^,]*), (-?\d+)\.", text)
        self.check(heard == [(str(i + 1), n, str(s)) for i, (n, s) in enumerate(expected)],
                   f"the high-score table heard as {heard!r}")
        self.press("space", r"New Game " + BUTTON)


def main():
    program = desktop.game_argument(__doc__)
    desktop.skip_unless_tools(accessibility=True, more=speech.missing_tools())
    # Orca 48 (Debian 13) plays the game through, but under load it reads a
    # dialog's focus twice and cuts the first reading short, which this test
    # would take for the game's fault. There it runs only on request.
    version = subprocess.run(["orca", "--version"], capture_output=True, text=True).stdout
    major = re.search(r"(\d+)\.", version)
    if major and int(major.group(1)) > 43 and not os.environ.get("VANTRELL_ORCA_ANY_VERSION"):
        print(f"skipped: written against Orca 43; this is {version.strip()} "
              "(set VANTRELL_ORCA_ANY_VERSION=1 to run it anyway)")
        sys.exit(desktop.SKIP)
    rules.self_check()
    seed = desktop.seed()
    with Desktop() as d, tempfile.TemporaryDirectory() as folder:
        desktop.write_scores(folder, LOW_TABLE)
        d.start_window_manager()
        d.start_buses()
        voice = speech.Speech(d)
        try:
            voice.start()
            since = voice.mark()
            # As a player's desktop starts it: the screen reader turns the
            # game's accessibility on, nothing else does.
            env = d.game_env()
            proc = d.spawn([program], env=env, cwd=folder)
            d.wait_window("Vantrell", proc.pid)
            voice.wait_for(since, lambda t: "Vantrell frame" in t, 30, "the game's window to be heard")
            player = EarPlayer(d, voice, proc.pid, random.Random(seed))
            for number in range(1, 8):
                player.hand(number, "F2" if number == 1 else "space")
            player.end()
            repeats = voice.repeats(ignore=ECHOES)
            player.check(not repeats, f"said twice within a second: {repeats!r}")
            print(f"final score {player.score}")
            print("What Orca said in the first hand, key by key:")
            for key, lines in player.transcript:
                print(f"  [{key}] " + " | ".join(line.strip() for line in lines))
            d.stop(proc)
            return player.failures
        finally:
            voice.close()


if __name__ == "__main__":
    desktop.run(main)
