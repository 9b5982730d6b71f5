#include "game/scorer.h"

#include <bit>
#include <cassert>

namespace vantrell {
namespace {

constexpr std::string_view kFifteen = "Fifteen";
constexpr std::string_view kPair = "Pair";
constexpr std::string_view kFlush = "Flush";
constexpr std::string_view kNobs = "Nobs";
constexpr std::string_view kTwoPoints = "2 pts";
constexpr std::string_view kOnePoint = "1 pt";
constexpr std::array<std::string_view, 6> kRunText = {"", "", "", "3 Card Run", "4 Card Run",
                                                      "5 Card Run"};
constexpr std::array<std::string_view, 6> kPointsText = {"", "", "", "3 pts", "4 pts", "5 pts"};

// Rank, counting value and suit of every CardId, looked up rather than
// computed: the counting reads them many times per hand.
struct CardFacts {
  std::uint8_t rank = 0, value = 0, suit = 0;
};
constexpr std::array<CardFacts, 53> kFacts = [] {
  std::array<CardFacts, 53> facts{};
  for (int c = 1; c <= 52; ++c) {
    const int rank = (c - 1) % 13 + 1;
    facts[c] = {static_cast<std::uint8_t>(rank), static_cast<std::uint8_t>(rank < 10 ? rank : 10),
                static_cast<std::uint8_t>((c - 1) / 13)};
  }
  return facts;
}();

struct RowWriter {
  const std::array<CardId, 5>& cards;
  HandCount& out;

  void add(unsigned subset, std::string_view description, std::string_view points) {
    ScoreRow row;
    for (unsigned j = 0; j < 5; ++j) row.Shown[j] = static_cast<CardId>(cards[j] & -static_cast<int>(subset >> j & 1u));
    row.Description = description;
    row.PointsText = points;
    out.Rows.push_back(row);
  }
};

// Length of the longest unbroken stretch of set bits, and where it starts.
struct Stretch {
  int length = 0;
  unsigned mask = 0;
};
Stretch longestStretch(unsigned bits) {
  Stretch s;
  for (unsigned x = bits; x != 0; x &= x << 1) ++s.length;
  if (s.length == 0) return s;
  unsigned starts = bits;
  for (int i = 1; i < s.length; ++i) starts &= bits >> i;
  s.mask = ((1u << s.length) - 1u) << std::countr_zero(starts);
  return s;
}


// The counting proper, made twice: for five slots and for the final hand's
// four, so that every loop over the slots has a fixed length.
template <unsigned slots>
HandCount count(const std::array<CardId, 5>& Cards, bool Crib) {
  constexpr bool FinalHand = slots == 4;
  HandCount out;
  RowWriter rows{Cards, out};

  std::array<CardFacts, 5> facts;
  for (unsigned j = 0; j < slots; ++j) {
    assert(Cards[j] >= 0 && Cards[j] <= 52);
    facts[j] = kFacts[static_cast<std::size_t>(Cards[j])];
  }

  // Fifteens. A subset number m splits into its low three slots (m & 7) and
  // the rest (m >> 3). For each low part, note its value sum; then for each
  // high part the low parts that complete fifteen are looked up by the sum
  // they need. The result has bit m set for every fifteen, so taking the bits
  // lowest first lists the fifteens in subset order.
  const unsigned v0 = facts[0].value, v1 = facts[1].value, v2 = facts[2].value;
  const std::array<unsigned, 8> lowSums = {0, v0, v1, v0 + v1, v2, v0 + v2, v1 + v2, v0 + v1 + v2};
  std::array<std::uint8_t, 31> lowPartsBySum{};
  for (unsigned low = 0; low < 8; ++low) lowPartsBySum[lowSums[low]] |= static_cast<std::uint8_t>(1u << low);
  std::uint32_t fifteenSubsets = 0;
  const unsigned highParts = 1u << (slots - 3);
  for (unsigned high = 0; high < highParts; ++high) {
    unsigned sum = 0;
    for (unsigned j = 3; j < slots; ++j) sum += (high >> (j - 3) & 1u) * facts[j].value;
    if (sum <= 15) fifteenSubsets |= std::uint32_t{lowPartsBySum[15 - sum]} << (8 * high);
  }
  fifteenSubsets &= ~1u;  // the empty subset sums to nothing
  int fifteens = 0;
  for (std::uint32_t left = fifteenSubsets; left != 0; left &= left - 1u) {
    ++fifteens;
    rows.add(static_cast<unsigned>(std::countr_zero(left)), kFifteen, kTwoPoints);
  }

  // Runs. The longest run is the longest stretch of consecutive ranks that
  // the cards hold; every subset with exactly one card of each of those
  // ranks is one run of it, and only those count.
  unsigned rankSet = 0;
  bool rankRepeated = false;
  for (unsigned j = 0; j < slots; ++j) {
    rankRepeated |= (rankSet >> facts[j].rank & 1u) != 0;
    rankSet |= 1u << facts[j].rank;
  }
  int runs = 0;
  const Stretch stretch = longestStretch(rankSet);
  if (stretch.length >= 3) {
    unsigned candidates = 0;  // the slots whose rank lies in the stretch
    for (unsigned j = 0; j < slots; ++j)
      if (stretch.mask >> facts[j].rank & 1u) candidates |= 1u << j;
    // Submasks of the candidates, in ascending order.
    for (unsigned m = candidates & -candidates; m != 0; m = (m - candidates) & candidates) {
      unsigned ranks = 0;
      int cards = 0;
      for (unsigned j = 0; j < slots; ++j) {
        if (m >> j & 1u) {
          ranks |= 1u << facts[j].rank;
          ++cards;
        }
      }
      if (cards == stretch.length && ranks == stretch.mask) {
        ++runs;
        rows.add(m, kRunText[stretch.length], kPointsText[stretch.length]);
      }
    }
  }

  int pairs = 0;
  for (unsigned i = 0; rankRepeated && i < slots; ++i) {
    for (unsigned k = i + 1; k < slots; ++k) {
      if (facts[i].rank == facts[k].rank) {
        ++pairs;
        rows.add((1u << i) | (1u << k), kPair, kTwoPoints);
      }
    }
  }

  int flush = 0;
  const unsigned suit = facts[0].suit;
  if (facts[1].suit == suit && facts[2].suit == suit && facts[3].suit == suit) {
    flush = 4;
    if (!Crib && !FinalHand && facts[4].suit == suit) flush = 5;
    rows.add((1u << flush) - 1u, kFlush, kPointsText[flush]);
  }

  int nobs = 0;
  if constexpr (!FinalHand) {
    for (unsigned i = 0; i < 4; ++i) {
      if (facts[i].rank == 11 && facts[i].suit == facts[4].suit) {
        nobs = 1;
        rows.add(1u << i, kNobs, kOnePoint);
        break;
      }
    }
  }

  out.Total = static_cast<std::int16_t>(2 * fifteens + 2 * pairs + runs * stretch.length +
                                        flush + nobs);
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
