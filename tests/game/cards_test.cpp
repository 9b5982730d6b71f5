// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "game/cards.h"

namespace vantrell {
namespace {

TEST(Cards, RankValueSuitOnTellingValues) {
  struct Case { CardId card; int rank, value, suit; };
  const Case cases[] = {
      {1, 1, 1, 0},   {10, 10, 10, 0}, {11, 11, 10, 0}, {13, 13, 10, 0}, {14, 1, 1, 1},
      {26, 13, 10, 1}, {27, 1, 1, 2},  {39, 13, 10, 2}, {40, 1, 1, 3},   {50, 11, 10, 3},
      {52, 13, 10, 3}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    EXPECT_EQ(CardRank(c.card), c.rank);
    EXPECT_EQ(CardValue(c.card), c.value);
    EXPECT_EQ(CardSuit(c.card), c.suit);
  }
  EXPECT_EQ(CardPicture(1), 101);
  EXPECT_EQ(CardPicture(52), 152);
  EXPECT_EQ(CardBack, 100);
}

// A source that replays fixed values, so a shuffle can be checked by hand.
UniformSource replay(std::vector<double> values) {
  return [values = std::move(values), i = std::size_t{0}]() mutable { return values[i++ % values.size()]; };
}

TEST(Deck, ShuffleIsAPermutationWhateverThePackHeld) {
  Deck deck;
  deck.Slots.fill(7);
  deck.Cursor = 58;
  ShuffleDeck(deck);
  EXPECT_EQ(deck.Cursor, 1);
  std::set<CardId> seen(deck.Slots.begin() + 1, deck.Slots.begin() + 53);
  EXPECT_EQ(seen.size(), 52u);
  EXPECT_EQ(*seen.begin(), 1);
  EXPECT_EQ(*seen.rbegin(), 52);
  for (int slot = 53; slot <= 58; ++slot) EXPECT_EQ(deck.Slots[slot], 0);
}

TEST(Deck, RejectionDrawingRedrawsOccupiedSlots) {
  // Card 1 takes slot 1; card 2 aims at slot 1 twice and lands on 27; cards
  // 3..51 fill the rest in order; card 52 comes with a stray 1.0, which must
  // land on slot 52 and not past the pack.
  std::vector<double> values = {0.0, 0.0, 0.0, 26.0 / 52};
  for (int card = 3; card <= 27; ++card) values.push_back((card - 2) / 52.0 + 1e-9);
  for (int card = 28; card <= 51; ++card) values.push_back((card - 1) / 52.0 + 1e-9);
  values.push_back(1.0);
  Deck deck;
  ShuffleDeck(deck, replay(values));
  std::array<CardId, 59> expected{};
  expected[1] = 1;
  expected[27] = 2;
  for (int card = 3; card <= 27; ++card) expected[card - 1] = static_cast<CardId>(card);
  for (int card = 28; card <= 52; ++card) expected[card] = static_cast<CardId>(card);
  EXPECT_EQ(deck.Slots, expected);
}

// Plays the dealing order of a whole game and checks the slot accounting:
// where each starter is turned, where it returns, and that every card of the
// pack reaches a hand or a crib exactly once.
TEST(Deck, WholeGameFollowsTheSlotAccounting) {
  Deck deck;
  ShuffleDeck(deck);
  const Deck shuffled = deck;
  std::multiset<CardId> dealt;
  std::vector<CardId> starters;
  std::array<CardId, 6> hand{};
  std::array<CardId, 2> crib{};
  for (std::int16_t n = 1; n <= 6; ++n) {
    DealCards(deck, n, hand, crib);
    dealt.insert(hand.begin(), hand.end());
    dealt.insert(crib.begin(), crib.end());
    EXPECT_EQ(deck.Cursor, 9 * n) << "hand " << n;
    const CardId starter = TopCard(deck);
    EXPECT_EQ(std::count(hand.begin(), hand.end(), starter) + std::count(crib.begin(), crib.end(), starter), 0);
    starters.push_back(starter);
    ReturnStarter(deck, n, starter);
    EXPECT_EQ(deck.Slots[52 + n], starter);
    EXPECT_EQ(deck.Cursor, 9 * n + 1);
  }
  EXPECT_EQ(hand[5], starters[0]);  // hand 6 reaches the first returned starter
  EXPECT_EQ(starters[5], starters[1]);

  const std::array<CardId, 2> cribBefore = crib;
  const CardId hand4 = hand[4], hand5 = hand[5];
  DealCards(deck, 7, hand, crib);
  EXPECT_EQ(deck.Cursor, 58);
  EXPECT_EQ(crib, cribBefore);
  EXPECT_EQ(hand[4], hand4);
  EXPECT_EQ(hand[5], hand5);
  EXPECT_EQ((std::vector<CardId>{hand[0], hand[1], hand[2], hand[3]}),
            (std::vector<CardId>{starters[2], starters[3], starters[4], starters[1]}));
  dealt.insert(hand.begin(), hand.begin() + 4);
  EXPECT_EQ(dealt.size(), 52u);
  EXPECT_EQ(std::set<CardId>(dealt.begin(), dealt.end()).size(), 52u);
  EXPECT_EQ(std::vector<CardId>(deck.Slots.begin() + 1, deck.Slots.begin() + 53),
            std::vector<CardId>(shuffled.Slots.begin() + 1, shuffled.Slots.begin() + 53));
}

}  // namespace
}  // namespace vantrell
