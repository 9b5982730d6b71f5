#include "game/scorer.h"

#include <bit>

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

struct RowWriter {
  const std::array<CardId, 5>& cards;
  HandCount& out;

  void add(unsigned subset, std::string_view description, std::string_view points) {
    ScoreRow row;
    for (unsigned j = 0; j < 5; ++j) row.Shown[j] = (subset >> j) & 1u ? cards[j] : CardId{0};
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

}  // namespace

HandCount ComputeHand(const std::array<CardId, 5>& Cards, bool Crib, bool FinalHand) {
  HandCount out;
  RowWriter rows{Cards, out};
  const unsigned slots = FinalHand ? 4 : 5;
  const unsigned lastSubset = (1u << slots) - 1u;

  // Every subset's value sum and set of ranks, each built from the subset
  // without its lowest slot, so one addition and one OR per subset.
  std::array<std::uint8_t, 32> sum{};
  std::array<std::uint16_t, 32> rankSet{};
  for (unsigned m = 1; m <= lastSubset; ++m) {
    const unsigned low = static_cast<unsigned>(std::countr_zero(m));
    const unsigned rest = m & (m - 1u);
    sum[m] = static_cast<std::uint8_t>(sum[rest] + CardValue(Cards[low]));
    rankSet[m] = static_cast<std::uint16_t>(rankSet[rest] | (1u << CardRank(Cards[low])));
  }

  int fifteens = 0;
  for (unsigned m = 1; m <= lastSubset; ++m) {
    if (sum[m] == 15) {
      ++fifteens;
      rows.add(m, kFifteen, kTwoPoints);
    }
  }

  // The longest run among the cards is the longest stretch of consecutive
  // ranks they hold; every subset holding exactly that stretch, one card a
  // rank, is one run of it.
  int runs = 0;
  const Stretch stretch = longestStretch(rankSet[lastSubset]);
  if (stretch.length >= 3) {
    for (unsigned m = 1; m <= lastSubset; ++m) {
      if (rankSet[m] == stretch.mask && std::popcount(m) == stretch.length) {
        ++runs;
        rows.add(m, kRunText[stretch.length], kPointsText[stretch.length]);
      }
    }
  }

  int pairs = 0;
  for (unsigned i = 0; i < slots; ++i) {
    for (unsigned k = i + 1; k < slots; ++k) {
      if (CardRank(Cards[i]) == CardRank(Cards[k])) {
        ++pairs;
        rows.add((1u << i) | (1u << k), kPair, kTwoPoints);
      }
    }
  }

  int flush = 0;
  const std::int16_t suit = CardSuit(Cards[0]);
  if (CardSuit(Cards[1]) == suit && CardSuit(Cards[2]) == suit && CardSuit(Cards[3]) == suit) {
    flush = 4;
    if (!Crib && !FinalHand && CardSuit(Cards[4]) == suit) flush = 5;
    rows.add((1u << flush) - 1u, kFlush, kPointsText[flush]);
  }

  int nobs = 0;
  if (!FinalHand) {
    for (unsigned i = 0; i < 4; ++i) {
      if (CardRank(Cards[i]) == 11 && CardSuit(Cards[i]) == CardSuit(Cards[4])) {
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
