# SPDX-License-Identifier: GPL-3.0-or-later
"""The counting rules of the game, written out independently of the program
so that what a screen reader hears can be checked against them."""

RANKS = ["Ace", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight", "Nine", "Ten",
         "Jack", "Queen", "King"]
SUITS = ["Clubs", "Diamonds", "Hearts", "Spades"]


def parse_card(name):
    """'Five of Hearts' -> (rank 1..13, suit 0..3)."""
    rank, _, suit = name.partition(" of ")
    return RANKS.index(rank) + 1, SUITS.index(suit)


def card_name(card):
    return f"{RANKS[card[0] - 1]} of {SUITS[card[1]]}"


def value(card):
    return min(card[0], 10)


def is_run(ranks):
    return len(ranks) >= 3 and len(set(ranks)) == len(ranks) and max(ranks) - min(ranks) == len(ranks) - 1


def count(cards, crib=False, final=False):
    """cards: four counted cards, then the starter (absent in the final hand).
    Returns (total, rows); a row is (five card names or '', description, points)."""
    last = 3 if final else 4
    slots = range(last + 1)
    subsets = range(1, 2 ** (last + 1))
    rows = []

    def row(members, description, points):
        shown = tuple(card_name(cards[j]) if j in members else "" for j in range(5))
        rows.append((shown, description, points))

    def members(m):
        return [j for j in slots if m >> j & 1]

    total = 0
    for m in subsets:
        if sum(value(cards[j]) for j in members(m)) == 15:
            row(members(m), "Fifteen", "2 pts")
            total += 2
    best = max((len(members(m)) for m in subsets if is_run([cards[j][0] for j in members(m)])), default=0)
    if best:
        for m in subsets:
            if len(members(m)) == best and is_run([cards[j][0] for j in members(m)]):
                row(members(m), f"{best} Card Run", f"{best} pts")
                total += best
    for i in slots:
        for k in slots:
            if k > i and cards[i][0] == cards[k][0]:
                row([i, k], "Pair", "2 pts")
                total += 2
    if len({cards[j][1] for j in range(4)}) == 1:
        flush = 5 if not crib and not final and cards[4][1] == cards[0][1] else 4
        row(list(range(flush)), "Flush", f"{flush} pts")
        total += flush
    if not final:
        for i in range(4):
            if cards[i][0] == 11 and cards[i][1] == cards[4][1]:
                row([i], "Nobs", "1 pt")
                total += 1
                break
    return total, rows


def settle(claim, total):
    """(pegged, muggins, message title or None, message text or None)."""
    if claim == total:
        return total, 0, None, None
    if claim < total:
        return claim, total - claim, "Muggins", (
            f"There are a total of  {total} points. The computer claims Muggins for  {total - claim} points.")
    return 0, claim - total, "Recount", (
        "You have chosen too many points, you receive no points for this hand.  "
        f"The actual hand score is  {total}. The computer claims Muggins for the  {claim - total} points.")


def self_check():
    """The worked examples, so that a slip in these rules cannot pass for a
    fault of the program."""
    c = parse_card
    hand = [c("Four of Clubs"), c("Five of Diamonds"), c("Five of Spades"), c("Six of Hearts"), c("King of Clubs")]
    assert count(hand)[0] == 16 and [r[1] for r in count(hand)[1]] == ["Fifteen"] * 4 + ["3 Card Run"] * 2 + ["Pair"]
    best = [c("Five of Clubs"), c("Five of Diamonds"), c("Five of Hearts"), c("Jack of Spades"), c("Five of Spades")]
    assert count(best)[0] == 29 and len(count(best)[1]) == 15
    hearts = [c("Two of Hearts"), c("Four of Hearts"), c("Six of Hearts"), c("Eight of Hearts")]
    assert count(hearts + [c("Queen of Hearts")])[0] == 5
    assert count(hearts + [c("Queen of Hearts")], crib=True)[0] == 4
    assert count(hearts + [c("Queen of Spades")], crib=True)[0] == 4
    final = [c("Seven of Clubs"), c("Eight of Diamonds"), c("Eight of Spades"), c("Nine of Hearts")]
    assert count(final, final=True)[0] == 12
    run5 = [c("Three of Clubs"), c("Four of Diamonds"), c("Five of Spades"), c("Six of Hearts"), c("Seven of Clubs")]
    assert count(run5)[0] == 9
    nobs = [c("Jack of Diamonds"), c("Five of Clubs"), c("Ten of Hearts"), c("King of Spades"), c("Five of Diamonds")]
    assert count(nobs)[0] == 15 and count(nobs)[1][-1] == (("Jack of Diamonds", "", "", "", ""), "Nobs", "1 pt")
    nothing = [c("Queen of Clubs"), c("King of Diamonds"), c("Ace of Spades"), c("Two of Hearts"), c("Nine of Clubs")]
    assert count(nothing) == (0, [])
    assert settle(6, 8)[3] == ("There are a total of  8 points. The computer claims Muggins for  2 points.")
    assert settle(12, 9)[:2] == (0, 3)
