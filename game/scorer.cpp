#include "game/scorer.h"

#include <bit>
#include <cassert>
#include <cstring>

namespace vantrell {

namespace {

// The two texts of a row; every kind of row has a fixed pair of them.
struct RowTexts {
  std::string_view description;
  std::string_view points;
};

constexpr RowTexts kFifteen = {"Fifteen", "2 pts"};
constexpr RowTexts kPair = {"Pair", "2 pts"};
constexpr RowTexts kNobs = {"Nobs", "1 pt"};
// Indexed by the run's length.
constexpr std::array<RowTexts, 6> kRun = {{{}, {}, {}, {"3 Card Run", "3 pts"},
                                           {"4 Card Run", "4 pts"}, {"5 Card Run", "5 pts"}}};
// Indexed by the flush's points.
constexpr std::array<RowTexts, 6> kFlush = {
    {{}, {}, {}, {}, {"Flush", "4 pts"}, {"Flush", "5 pts"}}};

// What the counting reads of a card, looked up by CardId rather than computed.
// Ranks and suits are single bits (the Ace is bit 1, the King bit 13), so a set
// of ranks or suits is one word and the tests on it are a few and/or's.
// Eight bytes, so that finding a card's entry is a scaled index.
struct alignas(8) CardFacts {
  std::uint16_t rankBit = 0;
  std::uint8_t value = 0;
  std::uint8_t suitBit = 0;
  std::uint8_t jackSuitBit = 0;  // the suit bit for a Jack, else 0: nobs is then one and
};
constexpr std::array<CardFacts, 53> kFacts = [] {
  std::array<CardFacts, 53> facts{};
  for (int c = 1; c <= 52; ++c) {
    const int rank = (c - 1) % 13 + 1;
    const auto suitBit = static_cast<std::uint8_t>(1u << ((c - 1) / 13));
    facts[c] = {static_cast<std::uint16_t>(1u << rank),
                static_cast<std::uint8_t>(rank < 10 ? rank : 10), suitBit,
                static_cast<std::uint8_t>(rank == 11 ? suitBit : 0)};
  }
  return facts;
}();

// Number of slots in each subset of five.
constexpr std::array<std::uint8_t, 32> kSlotCount = [] {
  std::array<std::uint8_t, 32> counts{};
  for (unsigned m = 0; m < 32; ++m)
    for (unsigned j = 0; j < 5; ++j)
      counts[m] = static_cast<std::uint8_t>(counts[m] + (m >> j & 1u));
  return counts;
}();

// For each subset of slots 0..3, all ones in the cards it keeps and zeros in
// the rest, laid out as the four CardIds are in memory: a row's first four
// columns are then one 64-bit and.
constexpr std::array<std::uint64_t, 16> kKeepFirstFour = [] {
  std::array<std::uint64_t, 16> masks{};
  for (unsigned m = 0; m < 16; ++m) {
    std::array<CardId, 4> keep{};
    for (unsigned j = 0; j < 4; ++j) keep[j] = (m >> j & 1u) ? CardId{-1} : CardId{0};
    masks[m] = std::bit_cast<std::uint64_t>(keep);
  }
  return masks;
}();

// Fifteens as a set of subset numbers: bit m is set when the values of the
// cards of subset m add up to exactly fifteen. All the sums are worked out side
// by side, a byte each, eight to a word: slots 0..2 choose the byte and slots 3
// and 4 the word, so word k, byte i holds the sum of subset 8k + i. No sum
// passes 50, so no byte ever carries into the next.
template <unsigned slots>
std::uint32_t fifteenSubsets(const std::array<const CardFacts*, slots>& card) {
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

}  // namespace

// Writes rows straight into the result's storage and sets its size once at
// the end, rather than building each row aside and copying it in. (Outside the
// unnamed namespace: ScoreRows names it as a friend.)
class ScoreRowWriter {
 public:
  // The starter is 0 for the final hand, whose fifth slot is never read.
  ScoreRowWriter(const std::array<CardId, 5>& cards, CardId starter, ScoreRows& rows)
      : rows_(rows), next_(first()), starter_(starter) {
    std::memcpy(&firstFour_, cards.data(), sizeof firstFour_);
  }

  // Shows the cards of the subset, each in its own column.
  void add(unsigned subset, const RowTexts& texts) {
    assert(next_ < first() + ScoreRows::Capacity);
    const auto firstFour =
        std::bit_cast<std::array<CardId, 4>>(firstFour_ & kKeepFirstFour[subset & 15u]);
    const auto starter = static_cast<CardId>(starter_ & -static_cast<int>(subset >> 4 & 1u));
    ::new (static_cast<void*>(next_++))
        ScoreRow{{firstFour[0], firstFour[1], firstFour[2], firstFour[3], starter},
                 texts.description, texts.points};
  }

  void finish() { rows_.size_ = static_cast<std::uint8_t>(next_ - first()); }

 private:
  ScoreRow* first() const { return reinterpret_cast<ScoreRow*>(rows_.storage_); }

  ScoreRows& rows_;
  ScoreRow* next_;
  std::uint64_t firstFour_;
  CardId starter_;
};

namespace {

// The runs, once some three ranks in a row are held (bit r of `threes` set:
// ranks r, r + 1 and r + 2 all held). Only the longest stretch of ranks held
// counts, and each choice of one card of each of its ranks is one run of it.
// With five cards there is only ever one longest stretch. Returns the points.
template <unsigned slots>
int countRuns(const std::array<const CardFacts*, slots>& card, unsigned held, unsigned repeated,
              unsigned threes, ScoreRowWriter& rows) {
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

// The counting proper, made twice: for five slots and for the final hand's
// four, so that every loop over the slots has a fixed length. The common
// hand has no run and no pair, so those are tested on the sets of ranks held
// first and worked out only when there is something to find.
template <unsigned slots>
HandCount count(const std::array<CardId, 5>& Cards, bool Crib) {
  constexpr bool FinalHand = slots == 4;
  HandCount out;
  ScoreRowWriter rows(Cards, FinalHand ? CardId{0} : Cards[4], out.Rows);

  std::array<const CardFacts*, slots> card;
  for (unsigned j = 0; j < slots; ++j) {
    assert(Cards[j] >= 0 && Cards[j] <= 52);
    card[j] = &kFacts[static_cast<std::size_t>(Cards[j])];
  }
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

  if (repeated != 0) {
    // Only slots of a repeated rank can pair; rows in order of the first
    // slot, then the second.
    unsigned paired = 0;
    for (unsigned j = 0; j < slots; ++j)
      paired |= (card[j]->rankBit & repeated ? 1u : 0u) << j;
    for (unsigned p = paired; p != 0; p &= p - 1u) {
      const auto i = static_cast<unsigned>(std::countr_zero(p));
      for (unsigned q = p & (p - 1u); q != 0; q &= q - 1u) {
        const auto k = static_cast<unsigned>(std::countr_zero(q));
        if (card[i]->rankBit == card[k]->rankBit) {
          total += 2;
          rows.add((1u << i) | (1u << k), kPair);
        }
      }
    }
  }

  if (const unsigned suit =
          card[0]->suitBit & card[1]->suitBit & card[2]->suitBit & card[3]->suitBit;
      suit != 0) {
    unsigned flush = 4;
    if constexpr (!FinalHand) {
      if (!Crib && (card[4]->suitBit & suit) != 0) flush = 5;
    }
    total += static_cast<int>(flush);
    rows.add((1u << flush) - 1u, kFlush[flush]);
  }

  if constexpr (!FinalHand) {
    const unsigned starterSuit = card[4]->suitBit;
    const unsigned jacks =
        card[0]->jackSuitBit | card[1]->jackSuitBit | card[2]->jackSuitBit | card[3]->jackSuitBit;
    if ((jacks & starterSuit) != 0) {
      // Only one card is the Jack of the starter's suit.
      unsigned i = 0;
      while (card[i]->jackSuitBit != starterSuit) ++i;
      total += 1;
      rows.add(1u << i, kNobs);
    }
  }

  rows.finish();
  out.Total = static_cast<std::int16_t>(total);
  return out;
}

}  // namespace

HandCount ComputeHand(const std::array<CardId, 5>& Cards, bool Crib, bool FinalHand) {
  return FinalHand ? count<4>(Cards, false) : count<5>(Cards, Crib);
}

std::int16_t RunLength(std::span<const std::int16_t> ranks) {
  const auto count = static_cast<std::int16_t>(ranks.size());
  if (count < 3) return 0;
  std::array<int, 13> histogram{};
  for (std::int16_t r : ranks) ++histogram.at(static_cast<std::size_t>(r - 1));
  int changes = 0;
  int previous = 0;
  for (int n : histogram) {
    if (n != previous) {
      ++changes;
      previous = n;
      if (previous >= 2) changes = 5;
    }
  }
  return changes <= 2 ? count : std::int16_t{0};
}

}  // namespace vantrell
