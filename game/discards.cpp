// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/discards.h"

#include <algorithm>
#include <vector>

#include "game/counting.h"
#include "game/quickcount.h"

namespace vantrell {
namespace {

std::int64_t choose2(std::int64_t n) { return n * (n - 1) / 2; }
std::int64_t choose3(std::int64_t n) { return n * (n - 1) * (n - 2) / 6; }

// A multiset of three ranks among the unseen cards and how many sets of three
// unseen cards have those ranks.
struct RankTriple {
  std::int16_t a, b, c;
  std::int64_t ways;
};

std::vector<RankTriple> unseenRankTriples(const std::array<int, 14>& count) {
  std::vector<RankTriple> triples;
  for (std::int16_t a = 1; a <= 13; ++a) {
    for (std::int16_t b = a; b <= 13; ++b) {
      for (std::int16_t c = b; c <= 13; ++c) {
        std::int64_t ways;
        if (a == c) {
          ways = choose3(count[a]);
        } else if (a == b) {
          ways = choose2(count[a]) * count[c];
        } else if (b == c) {
          ways = count[a] * choose2(count[b]);
        } else {
          ways = std::int64_t{count[a]} * count[b] * count[c];
        }
        if (ways > 0) triples.push_back({a, b, c, ways});
      }
    }
  }
  return triples;
}

}  // namespace

// The crib's points split into three parts, each summed over the deals
// (starter s, face-down pair {x, y}) in its own cheap way:
// - Fifteens, runs and pairs read only the five ranks and treat the starter
//   like any crib card, so each set {s, x, y} of three unseen cards stands for
//   three deals (any of the three may be the starter), and sets sharing their
//   ranks count alike.
// - A flush needs the four crib cards in one suit: both discards of one suit
//   and x, y from the k unseen cards of it; the flush rule then says what the
//   starter's suit makes of it.
// - Nobs needs the Jack of the starter's suit among the four crib cards.
std::array<DiscardChoice, 15> RankDiscards(const std::array<CardId, 6>& six) {
  std::array<bool, 53> unseen;
  unseen.fill(true);
  unseen[0] = false;
  for (CardId c : six) unseen[static_cast<std::size_t>(c)] = false;

  std::array<int, 14> rankCount{};
  std::array<std::int64_t, 4> suitCount{};
  for (CardId c = 1; c <= 52; ++c) {
    if (!unseen[static_cast<std::size_t>(c)]) continue;
    ++rankCount[static_cast<std::size_t>(CardRank(c))];
    ++suitCount[static_cast<std::size_t>(CardSuit(c))];
  }
  const std::vector<RankTriple> triples = unseenRankTriples(rankCount);

  std::array<DiscardChoice, 15> choices;
  std::size_t n = 0;
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = i + 1; j < 6; ++j) {
      DiscardChoice& choice = choices[n++];
      choice.Discards = {six[i], six[j]};
      std::size_t k = 0;
      for (std::size_t p = 0; p < 6; ++p) {
        if (p != i && p != j) choice.Kept[k++] = six[p];
      }

      std::array<CardId, 5> hand{choice.Kept[0], choice.Kept[1], choice.Kept[2], choice.Kept[3], 0};
      for (CardId s = 1; s <= 52; ++s) {
        if (!unseen[static_cast<std::size_t>(s)]) continue;
        hand[4] = s;
        choice.HandSum += QuickTotal(hand, false, false);
      }

      const CardId d1 = six[i];
      const CardId d2 = six[j];
      std::array<std::int16_t, 5> ranks{CardRank(d1), CardRank(d2), 0, 0, 0};
      std::int64_t rankSum = 0;
      for (const RankTriple& t : triples) {
        ranks[2] = t.a;
        ranks[3] = t.b;
        ranks[4] = t.c;
        rankSum += t.ways * RankPoints(ranks);
      }
      choice.CribSum = 3 * rankSum;

      if (CardSuit(d1) == CardSuit(d2)) {
        // Both face-down cards of the discards' suit, with a starter of that
        // suit or of another.
        const std::int64_t inSuit = suitCount[static_cast<std::size_t>(CardSuit(d1))];
        choice.CribSum += inSuit * choose2(inSuit - 1) * counting::flushPoints(true, true, false) +
                          (kStarterCount - inSuit) * choose2(inSuit) *
                              counting::flushPoints(false, true, false);
      }

      for (CardId s = 1; s <= 52; ++s) {
        if (!unseen[static_cast<std::size_t>(s)]) continue;
        const CardId jack = counting::nobsJack(s);
        std::int64_t deals = 0;
        if (jack == d1 || jack == d2) {
          deals = kCribPairCount;  // in the crib whatever pair is drawn
        } else if (jack != s && unseen[static_cast<std::size_t>(jack)]) {
          deals = 44;  // the pairs of the other 45 unseen cards that hold it
        }
        choice.CribSum += deals * counting::kNobsPoints;
      }
    }
  }

  std::stable_sort(choices.begin(), choices.end(),
                   [](const DiscardChoice& x, const DiscardChoice& y) {
                     if (x.TotalSum() != y.TotalSum()) return x.TotalSum() > y.TotalSum();
                     return x.HandSum > y.HandSum;
                   });
  return choices;
}

}  // namespace vantrell
