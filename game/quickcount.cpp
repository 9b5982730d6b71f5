// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/quickcount.h"

#include <cassert>

#include "game/counting.h"

namespace vantrell {
// Fifteens, runs and pairs read only ranks, so one card per rank stands in for any suit, and
// repeated ranks simply share a card's facts.
std::int16_t RankPoints(const std::array<std::int16_t, 5>& ranks) {
  counting::Facts<5> card;
  for (unsigned j = 0; j < 5; ++j) {
    assert(ranks[j] >= 1 && ranks[j] <= 13);
    card[j] = &counting::kFacts[static_cast<std::size_t>(ranks[j])];  // the club of that rank
  }
  counting::NoRows rows;
  return static_cast<std::int16_t>(counting::countRanks<5>(card, rows));
}

std::int16_t QuickTotal(const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  counting::NoRows rows;
  // The final hand counts slots 0..3 alone as a hand, never a crib, so slot 4 is not read, as in
  // ComputeHand.
  return static_cast<std::int16_t>(finalHand ? counting::countCards<4>(cards, false, rows)
                                             : counting::countCards<5>(cards, crib, rows));
}

}  // namespace vantrell
