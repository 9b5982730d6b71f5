#include "game/quickcount.h"

#include <cassert>

#include "game/counting.h"

namespace vantrell {
namespace {

template <unsigned slots>
int rankPoints(std::span<const std::int16_t> ranks) {
  counting::Facts<slots> card;
  for (unsigned j = 0; j < slots; ++j) {
    assert(ranks[j] >= 1 && ranks[j] <= 13);
    card[j] = &counting::kFacts[static_cast<std::size_t>(ranks[j])];  // the club of that rank
  }
  counting::NoRows rows;
  return counting::countRanks<slots>(card, rows);
}

}  // namespace

std::int16_t RankPoints(std::span<const std::int16_t> ranks) {
  assert(ranks.size() == 4 || ranks.size() == 5);
  return static_cast<std::int16_t>(ranks.size() == 4 ? rankPoints<4>(ranks) : rankPoints<5>(ranks));
}

std::int16_t QuickTotal(const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  counting::NoRows rows;
  return static_cast<std::int16_t>(finalHand ? counting::countCards<4>(cards, false, rows)
                                             : counting::countCards<5>(cards, crib, rows));
}

}  // namespace vantrell
