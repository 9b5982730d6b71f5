// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/quickcount.h"

#include <gtest/gtest.h>

#include <array>

#include "game/scorer.h"

namespace vantrell {
namespace {

// The totals-only counter must give ComputeHand's total for every deal: each
// set of four cards with each of the 48 other starters, as a hand and as a
// crib, and each set of four as a final hand. An optimised build checks all
// 12,994,800 deals in a few seconds; an unoptimised one (the sanitizer run)
// checks every 17th set of four, with all their starters.
#ifdef NDEBUG
constexpr int kSetStride = 1;
#else
constexpr int kSetStride = 17;
#endif

TEST(QuickTotal, EqualsComputeHandOnEveryDeal) {
  long long sets = 0;
  long long deals = 0;
  long long mismatches = 0;
  int setNumber = 0;
  std::array<CardId, 5> cards{};
  for (CardId a = 1; a <= 52; ++a) {
    for (CardId b = static_cast<CardId>(a + 1); b <= 52; ++b) {
      for (CardId c = static_cast<CardId>(b + 1); c <= 52; ++c) {
        for (CardId d = static_cast<CardId>(c + 1); d <= 52; ++d) {
          if (setNumber++ % kSetStride != 0) continue;
          ++sets;
          cards = {a, b, c, d, 0};
          if (ComputeHand(cards, false, true).Total != QuickTotal(cards, false, true)) {
            ADD_FAILURE() << "final hand " << a << ' ' << b << ' ' << c << ' ' << d;
            if (++mismatches > 10) return;
          }
          for (CardId s = 1; s <= 52; ++s) {
            if (s == a || s == b || s == c || s == d) continue;
            cards[4] = s;
            ++deals;
            for (bool crib : {false, true}) {
              if (ComputeHand(cards, crib, false).Total != QuickTotal(cards, crib, false)) {
                ADD_FAILURE() << (crib ? "crib " : "hand ") << a << ' ' << b << ' ' << c << ' '
                              << d << " starter " << s;
                if (++mismatches > 10) return;
              }
            }
          }
        }
      }
    }
  }
  // C(52, 4) sets of four, each with 48 starters.
  EXPECT_EQ(setNumber, 270725);
  if (kSetStride == 1) {
    EXPECT_EQ(deals, 12994800);
  }
  EXPECT_EQ(deals, sets * 48);
}

// Rank patterns worth seeing fail by name, checked by hand.
TEST(RankPoints, CountsFifteensRunsAndPairs) {
  struct Case {
    std::array<std::int16_t, 5> ranks;
    int points;
  };
  const Case cases[] = {
      {{5, 5, 5, 11, 5}, 28},   // eight fifteens, six pairs (nobs needs suits)
      {{3, 3, 4, 4, 5}, 20},    // four runs of 3, two pairs, two fifteens (3+3+4+5)
      {{1, 2, 3, 12, 13}, 7},   // A-2-3 runs, Q-K-A does not; fifteens 2+3+Q, 2+3+K
      {{12, 13, 1, 2, 9}, 0},   // no wrap from King to Ace
      {{3, 4, 5, 6, 7}, 9},     // one run of five; fifteens 3+5+7, 4+5+6
      {{13, 13, 13, 13, 5}, 20},  // six pairs, four fifteens
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RankPoints(c.ranks), c.points) << c.ranks[0] << ' ' << c.ranks[1] << ' '
                                             << c.ranks[2] << ' ' << c.ranks[3] << ' '
                                             << c.ranks[4];
  }
}

}  // namespace
}  // namespace vantrell
