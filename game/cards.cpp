// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/cards.h"

#include <chrono>
#include <cmath>
#include <random>

namespace vantrell {

// Subtracts 13 until the number is a rank: 44 goes to 31, 18, then 5; 0 is left as 0.
std::int16_t CardRank(CardId c) {
  while (c > 13) c = static_cast<CardId>(c - 13);
  return c;
}

std::int16_t CardValue(CardId c) {
  const std::int16_t r = CardRank(c);
  return r < 10 ? r : std::int16_t{10};
}

std::int16_t CardSuit(CardId c) {
  // 0 also takes this branch, so no card reports suit 0.
  if (c < 14) return 0;
  if (c <= 26) return 1;
  if (c <= 39) return 2;
  return 3;
}

std::string CardName(CardId c) {
  static constexpr const char* kRanks[] = {"Ace", "Two", "Three", "Four", "Five", "Six", "Seven",
                                           "Eight", "Nine", "Ten", "Jack", "Queen", "King"};
  static constexpr const char* kSuits[] = {"Clubs", "Diamonds", "Hearts", "Spades"};
  // Checked before indexing, since for no card CardRank(c) - 1 would be -1.
  if (c < 1 || c > 52) return {};
  return std::string(kRanks[CardRank(c) - 1]) + " of " + kSuits[CardSuit(c)];
}

UniformSource ClockSeededUniform() {
  const auto seed = static_cast<std::uint64_t>(
      std::chrono::high_resolution_clock::now().time_since_epoch().count());
  return [gen = std::mt19937_64(seed)]() mutable {
    // 53 random bits scaled into [0, 1); never 1.0, unlike generate_canonical.
    return static_cast<double>(gen() >> 11) * 0x1.0p-53;
  };
}

void ShuffleDeck(Deck& deck, const UniformSource& uniform) {
  // Clearing every slot also empties 53..58 of the previous pack's returned starters; the loop
  // below fills only 1..52.
  deck.Slots.fill(0);
  for (CardId card = 1; card <= 52; ++card) {
    int slot;
    do {
      // Clamped so that a source straying to 1.0 cannot write past the pack.
      slot = static_cast<int>(std::floor(uniform() * 52.0)) + 1;
      slot = slot < 1 ? 1 : (slot > 52 ? 52 : slot);
    } while (deck.Slots[slot] != 0);
    deck.Slots[slot] = card;
  }
  deck.Cursor = 1;
}

CardId DrawCard(Deck& deck) {
  const CardId c = TopCard(deck);
  ++deck.Cursor;
  return c;
}

CardId TopCard(const Deck& deck) { return deck.Slots.at(deck.Cursor); }

void ReturnStarter(Deck& deck, std::int16_t handNumber, CardId starter) {
  // Hand 1's starter goes to slot 53 and hand 6's to 58, the last slot.
  deck.Slots.at(52 + handNumber) = starter;
  // The cursor moves on one place, as DrawCard would.
  ++deck.Cursor;
}

void DealCards(Deck& deck, std::int16_t handNumber, std::array<CardId, 6>& hand,
               std::array<CardId, 2>& crib) {
  for (int i = 0; i < 3; ++i) hand[i] = DrawCard(deck);
  // The final hand reads hand[3] with TopCard, so the cursor stays on its slot and that card is
  // still the top of the pack.
  if (handNumber == 7) {
    hand[3] = TopCard(deck);
    return;
  }
  for (int i = 0; i < 2; ++i) crib[i] = DrawCard(deck);
  for (int i = 3; i < 6; ++i) hand[i] = DrawCard(deck);
}

}  // namespace vantrell
