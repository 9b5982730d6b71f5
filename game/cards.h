// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Cards, their pictures and the pack. A card is a number 1..52, suit by suit
// (Clubs, Diamonds, Hearts, Spades) and Ace to King within a suit; 0 is no card.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrell {

using CardId = std::int16_t;

std::int16_t CardRank(CardId c);   // 1..13 (Ace 1, Jack 11, King 13); 0 for no card
std::int16_t CardValue(CardId c);  // counting value 1..10; 0 for no card
std::int16_t CardSuit(CardId c);   // 0 Clubs, 1 Diamonds, 2 Hearts, 3 Spades

// "Ace of Clubs" .. "King of Spades", for screen readers and messages; "" for no card.
std::string CardName(CardId c);

// Pictures are looked up by number: 100 is the card back, 101..152 the faces.
// An empty place shows no picture at all, which is its own case.
using PictureNumber = std::int16_t;
using Picture = std::optional<PictureNumber>;
inline constexpr PictureNumber CardBack = 100;
constexpr PictureNumber CardPicture(CardId c) { return static_cast<PictureNumber>(c + 100); }

// The pack: 58 slots numbered 1..58 (index 0 is unused so that the index is the
// slot number) and the slot the next card is taken from. Slots 53..58 receive
// the returned starters, which is how seven hands come out of 52 cards.
struct Deck {
  static constexpr int SlotCount = 58;
  std::array<CardId, SlotCount + 1> Slots{};
  std::int16_t Cursor = 0;
};

// A source of uniform values in [0, 1).
using UniformSource = std::function<double()>;

// A generator seeded from the clock at the moment of the call.
UniformSource ClockSeededUniform();

// Refills the pack by rejection drawing: each card in turn, Ace of Clubs first,
// goes into a uniformly drawn empty slot of 1..52. By default the generator is
// re-seeded from the clock at every shuffle.
void ShuffleDeck(Deck& deck, const UniformSource& uniform = ClockSeededUniform());

CardId DrawCard(Deck& deck);       // the card under the cursor; the cursor moves on
CardId TopCard(const Deck& deck);  // the card under the cursor; the cursor stays
// Puts hand n's starter (n = 1..6) at the bottom of the pack, slot 52 + n.
void ReturnStarter(Deck& deck, std::int16_t handNumber, CardId starter);

// Deals hand n. Hands 1..6: hand 0..2, crib 0..1, hand 3..5, eight cards drawn.
// Hand 7, the final hand: hand 0..2 drawn and hand 3 the top card, left in the
// pack; nothing else is written.
void DealCards(Deck& deck, std::int16_t handNumber, std::array<CardId, 6>& hand,
               std::array<CardId, 2>& crib);

}  // namespace vantrell
