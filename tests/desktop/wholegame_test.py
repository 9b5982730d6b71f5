#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""One whole game played the way a keyboard and screen-reader user plays it:
key presses go in through the X server alone, and everything known about the
game comes out of the AT-SPI bus alone. What is heard is checked against the
rules: every card, every count's rows and totals, the Muggins and Recount
texts byte for byte, the counters after each peg move, the name window and
the high-score table. Placed windows are measured from outside on the way.

usage: wholegame_test.py GAME
"""

import os
import random
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import desktop  # noqa: E402
import rules  # noqa: E402
from desktop import Desktop, Failure  # noqa: E402

CARD_PLACE = re.compile(r"^(empty|face-down card|(Ace|Two|Three|Four|Five|Six|Seven|Eight|Nine|Ten|Jack|Queen|King)"
                        r" of (Clubs|Diamonds|Hearts|Spades))(, raised)?$")
QUESTION = "How many points do you count?"
PLAYER = "Kit"
# A table every final score beats, so that the name window is sure to open.
LOW_TABLE = [("Lo", -5), ("Lo", -4), ("Lo", -3), ("Lo", -2), ("Lo", -1)]


class Player:
    def __init__(self, d, game, rng):
        import reader
        self.r = reader
        self.d, self.game, self.rng = d, game, rng
        self.failures = []
        self.score = 0
        self.muggins = 0
        self.messages = set()
        self.counts = 0
        self.main_outer = None

    # --- reading ---

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)
        return ok

    def main(self):
        return self.game.window("Vantrell")

    def client(self):
        # The card places, counters and buttons share one parent.
        for node, _ in self.r.walk(self.main()):
            if any(self.r.name(c).startswith("Hands left") for c in self.r.children(node)):
                return node
        raise Failure("no counters on the accessibility bus")

    def places(self):
        """(deck, [hand 0..5], [crib 0..3]) as their spoken names."""
        client = self.client()
        loose = [c for c in self.r.children(client) if CARD_PLACE.match(self.r.name(c))]
        loose.sort(key=lambda c: self.r.extents(c)[0])
        deck = min(loose, key=lambda c: self.r.extents(c)[1])
        hand = [c for c in loose if c is not deck]
        frame = next(c for c in self.r.children(client) if self.r.name(c) == "The Crib")
        crib = sorted((c for c in self.r.children(frame) if CARD_PLACE.match(self.r.name(c))),
                      key=lambda c: self.r.extents(c)[0])
        if len(hand) != 6 or len(crib) != 4:
            raise Failure(f"found {len(hand)} hand places and {len(crib)} crib places")
        return self.r.name(deck), [self.r.name(c) for c in hand], [self.r.name(c) for c in crib]

    def counters(self):
        """{caption: value} of the counters, read in one walk of the bus."""
        found = {}
        for c in self.r.children(self.client()):
            m = re.match(r"^(Hands left|Score|Muggins): (\d+)$", self.r.name(c))
            if m:
                found[m.group(1)] = int(m.group(2))
        return found

    def counter(self, caption):
        return self.counters().get(caption)

    def button(self, root, label):
        found = self.game.find(root, lambda n: self.r.role(n) == self.r.Role.PUSH_BUTTON
                               and self.r.name(n) == label and self.r.showing(n))
        return found[0] if found else None

    def wait(self, probe, what, timeout=20):
        return self.r.wait_for(probe, timeout, what)

    # --- acting, by keys alone ---

    def press(self, root_title, label):
        """Tabs to a button until the screen reader says it has the focus, then presses it."""
        root = self.game.window(root_title)
        self.wait(lambda: self.button(root, label), f"the button {label!r}")
        for _ in range(12):
            focus = self.game.focus(root)
            if (focus is not None and self.r.name(focus) == label
                    and self.r.role(focus) == self.r.Role.PUSH_BUTTON):
                self.d.key("space")
                return
            self.d.key("Tab")
            self.r.pump(0.15)
        raise Failure(f"Tab never reached {label!r}")

    def outer(self, title):
        """The window's outer rectangle, measured by the X server once it has settled."""
        return self.d.settled_geometry(self.d.wait_window(title, self.game.pid), quiet=0.3)

    def placed(self, title, expected, what):
        """The window's outer corner within a pixel of `expected`."""
        x, y, _, _ = self.outer(title)
        ok = abs(x - expected[0]) <= 1 and abs(y - expected[1]) <= 1
        self.check(ok, f"{what}: outer corner ({x}, {y}), expected ({expected[0]:.1f}, {expected[1]:.1f})")

    def centred_over_main(self, title):
        outer = self.outer(title)
        dx, dy = desktop.centred_over(outer, self.main_outer)
        self.check(abs(dx) <= 1 and abs(dy) <= 1,
                   f"{title} centred over the main window: outer {outer}, off by ({dx:+.1f}, {dy:+.1f})")

    # --- one count ---

    def claim_for(self, total):
        kind = self.counts % 3
        self.counts += 1
        if kind == 1 and total > 0:
            return total - self.rng.randint(1, min(total, 3))
        if kind in (1, 2):
            return min(29, total + self.rng.randint(1, 12)) if total < 29 else 28
        return total

    def count(self, button, cards, crib, final, offset):
        expected_total, expected_rows = rules.count(cards, crib=crib, final=final)
        claim = self.claim_for(expected_total)
        self.press("Vantrell", button)

        claim_window = self.game.window("Point Count")
        self.placed("Point Count", (self.main_outer[0] + offset / 15, self.main_outer[1] + 1000 / 15),
                    f"claim window of count {self.counts}")
        self.check(self.heard_as_alert(claim_window, QUESTION),
                   f"count {self.counts}: the claim window's question is not heard as an alert")
        focus = self.game.focus(claim_window)
        self.check(focus is not None and self.r.name(focus) == "0",
                   f"count {self.counts}: the claim window opens with the focus on "
                   f"{self.r.name(focus) if focus else None!r}, not on 0")
        self.d.type(str(claim))
        self.wait(lambda: (f := self.game.focus(self.game.window("Point Count"))) is not None
                  and self.r.name(f) == str(claim), f"the focus on claim button {claim}", timeout=5)
        self.d.key("space")
        self.game.gone("Point Count")

        pegged, muggins, title, text = rules.settle(claim, expected_total)
        if title:
            box = self.game.window(title)
            heard = [self.r.text_of(n) for n, _ in self.r.walk(box)]
            self.check(self.heard_as_alert(box, text), f"count {self.counts}: the {title} message heard is "
                                                       f"{heard!r}, expected an alert saying {text!r}")
            self.messages.add(title)
            self.press(title, "OK")
            self.game.gone(title)

        report_title = "Crib Score" if crib else "Hand Score"
        report = self.game.window(report_title)
        self.placed(report_title, (self.main_outer[0] + 125 / 15, self.main_outer[1] + 750 / 15),
                    f"score report of count {self.counts}")
        self.read_report(report, expected_rows, expected_total, abs(claim - expected_total))
        self.press(report_title, "OK")
        self.game.gone(report_title)

        self.score = min(121, self.score + pegged)
        self.muggins += muggins
        self.wait(lambda: (c := self.counters()).get("Score") == self.score and c.get("Muggins") == self.muggins,
                  f"the counters to read Score: {self.score} and Muggins: {self.muggins}", timeout=30)
        self.r.pump(0.3)

    def heard_as_alert(self, window, text):
        """Whether `text`, whole, is the text of an alert in `window` (the window itself or within it)."""
        alerts = [n for n, _ in self.r.walk(window) if self.r.role(n) == self.r.Role.ALERT]
        return any(text in (self.r.text_of(n), self.r.name(n)) for a in alerts for n, _ in self.r.walk(a))

    def read_report(self, report, rows, total, muggins):
        tables = self.game.find(report, lambda n: self.r.role(n) == self.r.Role.TABLE)
        if not self.check(tables, f"count {self.counts}: no table in the score report"):
            return
        table = tables[0].queryTable()
        heard = []
        for r in range(table.nRows):
            cells = [self.r.text_of(table.getAccessibleAt(r, c)) for c in range(table.nColumns)]
            if any(cells):
                heard.append((tuple(cells[:5]), cells[5], cells[6]))
        self.check(heard == rows, f"count {self.counts}: report rows heard {heard!r}, expected {rows!r}")
        # The two value boxes are heard by name, each with its caption.
        values = [self.r.name(n) for n, _ in self.r.walk(report) if self.r.role(n) == self.r.Role.LABEL
                  and re.match(r"^(Total|Muggins): \d+ pts$", self.r.name(n))]
        expected = [f"Total: {total} pts", f"Muggins: {muggins} pts"]
        self.check(values == expected, f"count {self.counts}: report values heard {values!r}, expected {expected!r}")

    # --- the game ---

    def hand(self, number):
        dealt_count = 4 if number == 7 else 6
        deck, hand, crib = self.wait(
            lambda: self.counter("Hands left") == 7 - number and
            "empty" not in (p := self.places())[1][:dealt_count] and p, f"hand {number} dealt")
        if number == 7:
            self.check(deck == "empty" and hand[4:] == ["empty", "empty"] and crib == ["empty"] * 4,
                       f"final hand: deck {deck!r}, hand {hand!r}, crib {crib!r}")
            cards = [rules.parse_card(n) for n in hand[:4]]
            self.count("Show Hand Points", cards, False, True, 1000)
            return
        self.check(deck == "face-down card" and crib == ["face-down card"] * 2 + ["empty"] * 2,
                   f"hand {number}: deck {deck!r}, crib {crib!r}")
        dealt = [rules.parse_card(n) for n in hand]
        discards = sorted(self.rng.sample(range(6), 2))
        for slot in reversed(discards):
            self.d.key(str(slot + 1))
        def two_raised():
            hand = self.places()[1]
            return hand if sum(n.endswith(", raised") for n in hand) == 2 else None
        raised = self.wait(two_raised, "two raised cards")
        self.check([i for i, n in enumerate(raised) if n.endswith(", raised")] == discards,
                   f"hand {number}: raised {raised!r}, keys for slots {discards}")
        self.press("Vantrell", "Send to Crib >>")
        deck, hand, crib = self.wait(lambda: (p := self.places())[0] != "face-down card" and p, "the starter")
        starter = rules.parse_card(deck)
        self.check(crib[2:] == [rules.card_name(dealt[s]) for s in discards],
                   f"hand {number}: crib {crib!r} after discarding slots {discards}")
        kept = [dealt[s] for s in range(6) if s not in discards]
        self.check([rules.parse_card(n) for n in hand if n != "empty"] == kept, f"hand {number}: kept {hand!r}")
        self.count("Show Hand Points", kept + [starter], False, False, 1000)

        _, _, crib = self.wait(lambda: "face-down card" not in (p := self.places())[2] and p, "the crib turned up")
        cards = [rules.parse_card(n) for n in crib]
        self.check(cards[2:] == [dealt[s] for s in discards], f"hand {number}: crib {crib!r}")
        self.count("Show Crib Points", cards + [starter], True, False, 6500)
        self.press("Vantrell", "Next Hand")

    def end(self):
        window = self.game.window("High Score")
        self.centred_over_main("High Score")
        boxes = self.game.find(window, lambda n: self.r.role(n) == self.r.Role.TEXT)
        self.check(boxes and self.r.name(boxes[0]) == "Please enter your name:",
                   f"the name box is called {[self.r.name(b) for b in boxes]!r}")
        self.d.type(PLAYER)
        self.d.key("Return")
        self.game.gone("High Score")
        table = self.game.window("High Scores")
        self.centred_over_main("High Scores")
        rows = {}
        for n, _ in self.r.walk(table):
            if self.r.role(n) == self.r.Role.LABEL and self.r.text_of(n) not in ("Name", "Score"):
                x, y, _, _ = self.r.extents(n)
                rows.setdefault(y, []).append((x, self.r.text_of(n)))
        heard = [tuple(t for _, t in sorted(cells)) for _, cells in sorted(rows.items(), reverse=True)]
        expected = [(name, str(score)) for name, score in LOW_TABLE[1:] + [(PLAYER, self.score)]]
        self.check(heard == expected, f"high-score table heard bottom to top {heard!r}, expected {expected!r}")
        self.press("High Scores", "OK")
        self.game.gone("High Scores")
        self.wait(lambda: self.button(self.main(), "New Game"), "the New Game button")


def main():
    program = desktop.game_argument(__doc__)
    desktop.skip_unless_tools(accessibility=True)
    rules.self_check()
    seed = desktop.seed()
    with Desktop() as d, tempfile.TemporaryDirectory() as folder:
        desktop.write_scores(folder, LOW_TABLE)
        d.start_window_manager()
        d.start_buses()
        proc = d.start_game(program, folder, accessibility=True)
        import reader
        window = d.wait_window("Vantrell", proc.pid)
        player = Player(d, reader.Game(proc.pid), random.Random(seed))
        player.main_outer = d.settled_geometry(window)
        player.main()  # the game's window is on the accessibility bus
        d.key("F2")
        for number in range(1, 8):
            if number == 2:
                transcript = list(player.game.heard)
            player.hand(number)
        player.end()
        for title in ("Muggins", "Recount"):
            player.check(title in player.messages, f"no {title} message came up in the whole game")
        print(f"final score {player.score}, Muggins {player.muggins}")
        print("What a screen reader hears in the first hand:")
        # Name changes of the places and counters, not of windows being built.
        spoken = re.compile(r"^name: ((Hands left|Score|Muggins): \d+|" + CARD_PLACE.pattern[1:-1] + ")$")
        for line in transcript:
            if not line.startswith("name: ") or spoken.match(line):
                print("  " + line)
        print("AT-SPI events from the game:", ", ".join(f"{k} {v}" for k, v in sorted(player.game.events.items())))
        d.stop(proc)
        return player.failures


if __name__ == "__main__":
    desktop.run(main)
