// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counting rules, each written once, and the one count built from them.
// Every count goes through countCards or countRanks: the score report's count
// passes a row writer, the totals-only counts a sink that drops the rows, and
// the discard analysis sums the flush and nobs rules over whole classes of
// deals. Internal to the game library.

#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "game/cards.h"

// The helpers have internal linkage, so that each count that includes them
// gets its own copy and the compiler can fold the whole count into one
// function: shared out-of-line copies cost about a sixth of the speed.
namespace vantrell::counting {
namespace {

// The two texts of a row; every kind of row has a fixed pair of them.
struct RowTexts {
  std::string_view description;
  std::string_view points;
};

inline constexpr RowTexts kFifteen = {"Fifteen", "2 pts"};
inline constexpr RowTexts kPair = {"Pair", "2 pts"};
inline constexpr RowTexts kNobs = {"Nobs", "1 pt"};
// Indexed by the run's length.
inline constexpr std::array<RowTexts, 6> kRun = {{{}, {}, {}, {"3 Card Run", "3 pts"},
                                                  {"4 Card Run", "4 pts"},
                                                  {"5 Card Run", "5 pts"}}};
// Indexed by the flush's points.
inline constexpr std::array<RowTexts, 6> kFlush = {
    {{}, {}, {}, {}, {"Flush", "4 pts"}, {"Flush", "5 pts"}}};

// For the totals-only counts: takes each row and keeps nothing.
struct NoRows {
  void add(unsigned, const RowTexts&) {}
};

// The flush, once the four counted cards are of one suit: 4 points, and 5
// when the starter has their suit too, except in the crib, which scores 4
// whatever the starter, and in the final hand, which has no starter.
constexpr int flushPoints(bool starterFollows, bool crib, bool finalHand) {
  return !crib && !finalHand && starterFollows ? 5 : 4;
}

// Nobs: the Jack of the starter's suit among the counted cards scores a point
// (a Jack turned as starter is not among them). No final hand has nobs.
inline constexpr int kNobsPoints = 1;
constexpr CardId nobsJack(CardId starter) {
  return static_cast<CardId>((starter - 1) / 13 * 13 + 11);
}

// What the counting reads of a card, looked up by CardId rather than computed.
// Ranks and suits are single bits (the Ace is bit 1, the King bit 13), so a set
// of ranks or suits is one word and the tests on it are a few and/or's. For
// the ranks alone (no suit), the card numbered by the rank stands in: the
// club of that rank. Eight bytes, so that finding a card's entry is a scaled
// index.
struct alignas(8) CardFacts {
  std::uint16_t rankBit = 0;
  std::uint8_t value = 0;
  std::uint8_t suitBit = 0;
  std::uint8_t nobsSuitBit = 0;  // the suit bit of the starters it makes nobs with, or 0
};
inline constexpr std::array<CardFacts, 53> kFacts = [] {
  std::array<CardFacts, 53> facts{};
  for (int c = 1; c <= 52; ++c) {
    const int rank = (c - 1) % 13 + 1;
    const auto suitBit = static_cast<std::uint8_t>(1u << ((c - 1) / 13));
    facts[c] = {static_cast<std::uint16_t>(1u << rank),
                static_cast<std::uint8_t>(rank < 10 ? rank : 10), suitBit,
                static_cast<std::uint8_t>(nobsJack(static_cast<CardId>(c)) == c ? suitBit : 0)};
  }
  return facts;
}();

template <unsigned slots>
using Facts = std::array<const CardFacts*, slots>;

// Number of slots in each subset of five.
inline constexpr std::array<std::uint8_t, 32> kSlotCount = [] {
  std::array<std::uint8_t, 32> counts{};
  for (unsigned m = 0; m < 32; ++m)
    for (unsigned j = 0; j < 5; ++j)
      counts[m] = static_cast<std::uint8_t>(counts[m] + (m >> j & 1u));
  return counts;
}();

// Fifteens as a set of subset numbers: bit m is set when the values of the
// cards of subset m add up to exactly fifteen. All the sums are worked out side
// by side, a byte each, eight to a word: slots 0..2 choose the byte and slots 3
// and 4 the word, so word k, byte i holds the sum of subset 8k + i. No sum
// passes 50, so no byte ever carries into the next.
template <unsigned slots>
std::uint32_t fifteenSubsets(const Facts<slots>& card) {
  constexpr std::uint64_t kBytes = 0x0101010101010101u;
  // A 1 in the bytes whose index has bit 0, 1 or 2 set.
  constexpr std::uint64_t kSlot0 = 0x0100010001000100u;
  constexpr std::uint64_t kSlot1 = 0x0101000001010000u;
  constexpr std::uint64_t kSlot2 = 0x0101010100000000u;
  // Gathers the top bits of the eight bytes into the top byte, byte i to bit
  // 56 + i; the partial products never meet, so nothing carries.
  constexpr std::uint64_t kGather = 0x0002040810204081u;

  const std::uint64_t low =
      card[0]->value * kSlot0 + card[1]->value * kSlot1 + card[2]->value * kSlot2;
  std::uint32_t found = 0;
  for (unsigned k = 0; k < (1u << (slots - 3)); ++k) {
    unsigned high = 0;
    for (unsigned j = 3; j < slots; ++j) high += (k >> (j - 3) & 1u) * card[j]->value;
    // Bytes equal to fifteen become zero; every byte stays below 0x80, so
    // adding 0x7f sets a byte's top bit exactly when the byte is not zero.
    const std::uint64_t apart = (low + high * kBytes) ^ (15 * kBytes);
    const std::uint64_t zero = ~(apart + 0x7f * kBytes) & (0x80 * kBytes);
    found |= static_cast<std::uint32_t>((zero * kGather) >> 56) << (8 * k);
  }
  return found;  // subset 0 sums to 0, never fifteen
}

// The runs, once some three ranks in a row are held (bit r of `threes` set:
// ranks r, r + 1 and r + 2 all held). Only the longest stretch of ranks held
// counts, and each choice of one card of each of its ranks is one run of it.
// With five cards there is only ever one longest stretch. Returns the points.
template <unsigned slots, typename Rows>
int countRuns(const Facts<slots>& card, unsigned held, unsigned repeated, unsigned threes,
              Rows& rows) {
  const unsigned fours = threes & held >> 3;
  const unsigned fives = fours & held >> 4;
  const unsigned length = fives != 0 ? 5 : fours != 0 ? 4 : 3;
  const unsigned starts = fives != 0 ? fives : fours != 0 ? fours : threes;
  const unsigned stretch = ((1u << length) - 1u) << std::countr_zero(starts);

  unsigned candidates = 0;  // the slots whose rank lies in the stretch
  for (unsigned j = 0; j < slots; ++j)
    candidates |= (card[j]->rankBit & stretch ? 1u : 0u) << j;

  if ((repeated & stretch) == 0) {  // one card of each rank: a single run
    rows.add(candidates, kRun[length]);
    return static_cast<int>(length);
  }
  // A double or triple run. The cards of the ranks held once are in every
  // run; each way of taking one card of each repeated rank makes one. The
  // choices, taken in ascending order, list the runs in subset order.
  unsigned choosable = 0;  // the candidates of a repeated rank
  for (unsigned j = 0; j < slots; ++j)
    choosable |= (card[j]->rankBit & stretch & repeated ? 1u : 0u) << j;
  const unsigned always = candidates & ~choosable;
  int runs = 0;
  for (unsigned pick = choosable & -choosable; pick != 0; pick = (pick - choosable) & choosable) {
    const unsigned m = always | pick;
    if (kSlotCount[m] != length) continue;
    unsigned ranks = 0;
    for (unsigned j = 0; j < slots; ++j) ranks |= (pick >> j & 1u) ? card[j]->rankBit : 0u;
    if (ranks == (stretch & repeated)) {
      ++runs;
      rows.add(m, kRun[length]);
    }
  }
  return runs * static_cast<int>(length);
}

// Pairs: only slots of a repeated rank can pair; rows in order of the first
// slot, then the second. Returns the points.
template <unsigned slots, typename Rows>
int countPairs(const Facts<slots>& card, unsigned repeated, Rows& rows) {
  unsigned paired = 0;
  for (unsigned j = 0; j < slots; ++j) paired |= (card[j]->rankBit & repeated ? 1u : 0u) << j;
  int points = 0;
  for (unsigned p = paired; p != 0; p &= p - 1u) {
    const auto i = static_cast<unsigned>(std::countr_zero(p));
    for (unsigned q = p & (p - 1u); q != 0; q &= q - 1u) {
      const auto k = static_cast<unsigned>(std::countr_zero(q));
      if (card[i]->rankBit == card[k]->rankBit) {
        points += 2;
        rows.add((1u << i) | (1u << k), kPair);
      }
    }
  }
  return points;
}

// Fifteens, runs and pairs: what the ranks alone decide. The common hand has
// no run and no pair, so those are tested on the sets of ranks held first and
// worked out only when there is something to find.
template <unsigned slots, typename Rows>
int countRanks(const Facts<slots>& card, Rows& rows) {
  int total = 0;
  for (std::uint32_t left = fifteenSubsets<slots>(card); left != 0; left &= left - 1u) {
    total += 2;
    rows.add(static_cast<unsigned>(std::countr_zero(left)), kFifteen);
  }

  unsigned held = 0;      // ranks held
  unsigned repeated = 0;  // ranks held more than once
  for (unsigned j = 0; j < slots; ++j) {
    repeated |= held & card[j]->rankBit;
    held |= card[j]->rankBit;
  }
  if (const unsigned threes = held & held >> 1 & held >> 2; threes != 0)
    total += countRuns<slots>(card, held, repeated, threes, rows);
  if (repeated != 0) total += countPairs<slots>(card, repeated, rows);
  return total;
}

// The whole count, made twice: for five slots and for the final hand's four
// (slot 4 never read), so that every loop over the slots has a fixed length.
// Rows arrive in the order of the report: fifteens, runs, pairs, flush, nobs.
template <unsigned slots, typename Rows>
int countCards(const std::array<CardId, 5>& cards, bool crib, Rows& rows) {
  constexpr bool finalHand = slots == 4;
  Facts<slots> card;
  for (unsigned j = 0; j < slots; ++j) {
    assert(cards[j] >= 0 && cards[j] <= 52);
    card[j] = &kFacts[static_cast<std::size_t>(cards[j])];
  }
  int total = countRanks<slots>(card, rows);

  if (const unsigned suit =
          card[0]->suitBit & card[1]->suitBit & card[2]->suitBit & card[3]->suitBit;
      suit != 0) {
    bool starterFollows = false;
    if constexpr (!finalHand) starterFollows = (card[4]->suitBit & suit) != 0;
    const int flush = flushPoints(starterFollows, crib, finalHand);
    total += flush;
    rows.add((1u << flush) - 1u, kFlush[static_cast<std::size_t>(flush)]);
  }

  if constexpr (!finalHand) {
    const unsigned starterSuit = card[4]->suitBit;
    const unsigned nobs = card[0]->nobsSuitBit | card[1]->nobsSuitBit | card[2]->nobsSuitBit |
                          card[3]->nobsSuitBit;
    if ((nobs & starterSuit) != 0) {
      unsigned i = 0;  // only one card can be the Jack of the starter's suit
      while (card[i]->nobsSuitBit != starterSuit) ++i;
      total += kNobsPoints;
      rows.add(1u << i, kNobs);
    }
  }
  return total;
}

}  // namespace
}  // namespace vantrell::counting
