// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/discards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cardtext.h"
#include "cli/command.h"
#include "game/scorer.h"

namespace vantrell {
namespace {

struct Expected {
  std::array<CardId, 4> kept{};
  std::int64_t handSum = 0;  // over the 46 starters
  std::int64_t cribSum = 0;  // over the 46 starters x 990 face-down pairs
};

// The plain way: every starter, and for the crib every starter with every
// pair of face-down cards, each counted by ComputeHand. Keyed by the discards.
std::map<std::pair<CardId, CardId>, Expected> bruteForce(const std::array<CardId, 6>& six) {
  std::vector<CardId> unseen;
  for (CardId c = 1; c <= 52; ++c) {
    if (std::find(six.begin(), six.end(), c) == six.end()) unseen.push_back(c);
  }
  std::map<std::pair<CardId, CardId>, Expected> result;
  for (std::size_t i = 0; i < 6; ++i) {
    for (std::size_t j = i + 1; j < 6; ++j) {
      Expected e;
      std::size_t k = 0;
      for (std::size_t p = 0; p < 6; ++p) {
        if (p != i && p != j) e.kept[k++] = six[p];
      }
      for (CardId s : unseen) {
        e.handSum += ComputeHand({e.kept[0], e.kept[1], e.kept[2], e.kept[3], s}, false, false).Total;
        for (std::size_t x = 0; x < unseen.size(); ++x) {
          if (unseen[x] == s) continue;
          for (std::size_t y = x + 1; y < unseen.size(); ++y) {
            if (unseen[y] == s) continue;
            e.cribSum += ComputeHand({six[i], six[j], unseen[x], unseen[y], s}, true, false).Total;
          }
        }
      }
      result[{six[i], six[j]}] = e;
    }
  }
  return result;
}

std::array<CardId, 6> cards(const std::array<const char*, 6>& words) {
  std::array<CardId, 6> six{};
  for (std::size_t i = 0; i < 6; ++i) six[i] = ParseCardWord(words[i]).value();
  return six;
}

// Counted by hand: 5H 5D 5C JS score 14 alone. The starter 5S makes 29; each
// of the 15 unseen ten-cards adds three fifteens (20), a Jack also a pair (3
// Jacks), a spade also nobs (10S QS KS); the other 30 unseen cards add
// nothing but nobs for their 7 spades. 29 + 15 x 20 + 3 x 2 + 3 + 30 x 14 + 7.
TEST(DiscardSums, KeepingThreeFivesAndTheirJack) {
  const auto ranked = RankDiscards(cards({"5H", "5D", "5C", "JS", "4S", "9D"}));
  const auto kept = std::find_if(ranked.begin(), ranked.end(), [](const DiscardChoice& c) {
    return c.Discards == std::array<CardId, 2>{43, 22};  // 4S 9D
  });
  ASSERT_NE(kept, ranked.end());
  EXPECT_EQ(kept->HandSum, 29 + 15 * 20 + 3 * 2 + 3 + 30 * 14 + 7);
}

struct Deal {
  const char* name;
  std::array<const char*, 6> words;
};
void PrintTo(const Deal& deal, std::ostream* os) { *os << deal.name; }

// Each deal is counted the plain way once and shared by the tests below.
class Discards : public ::testing::TestWithParam<Deal> {
 protected:
  std::array<CardId, 6> six_ = cards(GetParam().words);

  const std::map<std::pair<CardId, CardId>, Expected>& expected() {
    static std::map<std::array<CardId, 6>, std::map<std::pair<CardId, CardId>, Expected>> cache;
    auto it = cache.find(six_);
    if (it == cache.end()) it = cache.emplace(six_, bruteForce(six_)).first;
    return it->second;
  }
};

TEST_P(Discards, SumsEqualThePlainCountAndRankBestFirst) {
  const auto& plain = expected();
  const std::array<DiscardChoice, 15> ranked = RankDiscards(six_);

  std::set<std::pair<CardId, CardId>> seen;
  for (const DiscardChoice& c : ranked) {
    const std::pair<CardId, CardId> key{c.Discards[0], c.Discards[1]};
    ASSERT_TRUE(plain.count(key)) << CardText(key.first) << ' ' << CardText(key.second);
    EXPECT_TRUE(seen.insert(key).second) << "listed twice";
    const Expected& e = plain.at(key);
    EXPECT_EQ(c.Kept, e.kept);
    EXPECT_EQ(c.HandSum, e.handSum) << CardText(key.first) << ' ' << CardText(key.second);
    EXPECT_EQ(c.CribSum, e.cribSum) << CardText(key.first) << ' ' << CardText(key.second);
  }

  // Best expected total first; on equal totals the better hand, then the
  // order in which the discards were given.
  auto position = [&](CardId c) { return std::find(six_.begin(), six_.end(), c) - six_.begin(); };
  for (std::size_t n = 1; n < ranked.size(); ++n) {
    const Expected& a = plain.at({ranked[n - 1].Discards[0], ranked[n - 1].Discards[1]});
    const Expected& b = plain.at({ranked[n].Discards[0], ranked[n].Discards[1]});
    const std::int64_t totalA = a.handSum * 990 + a.cribSum;
    const std::int64_t totalB = b.handSum * 990 + b.cribSum;
    ASSERT_GE(totalA, totalB) << "row " << n;
    if (totalA == totalB) {
      ASSERT_GE(a.handSum, b.handSum) << "row " << n;
      if (a.handSum == b.handSum) {
        const auto pa = std::make_pair(position(ranked[n - 1].Discards[0]),
                                       position(ranked[n - 1].Discards[1]));
        const auto pb =
            std::make_pair(position(ranked[n].Discards[0]), position(ranked[n].Discards[1]));
        ASSERT_LT(pa, pb) << "row " << n;
      }
    }
  }
}

// The printed table: a title, a heading, then the fifteen choices in the
// ranked order with the plain means to two decimals.
TEST_P(Discards, PrintsTheRankingWithTwoDecimals) {
  const auto& plain = expected();
  std::vector<std::string_view> args{"--discards"};
  for (const char* w : GetParam().words) args.emplace_back(w);
  std::ostringstream out, err;
  ASSERT_EQ(RunCountCommand(args, out, err), kExitOk);
  EXPECT_EQ(err.str(), "");

  std::istringstream lines(out.str());
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line.rfind("Dealt ", 0), 0u) << line;
  std::getline(lines, line);
  EXPECT_EQ(line, "Discard  Keep               Hand   Crib  Total");

  const std::array<DiscardChoice, 15> ranked = RankDiscards(six_);
  for (const DiscardChoice& c : ranked) {
    ASSERT_TRUE(std::getline(lines, line));
    std::istringstream words(line);
    std::string d1, d2, k[4];
    double hand = 0, crib = 0, total = 0;
    words >> d1 >> d2 >> k[0] >> k[1] >> k[2] >> k[3] >> hand >> crib >> total;
    ASSERT_FALSE(words.fail()) << line;
    EXPECT_EQ(d1 + ' ' + d2, CardText(c.Discards[0]) + ' ' + CardText(c.Discards[1]));
    const Expected& e = plain.at({c.Discards[0], c.Discards[1]});
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(k[i], CardText(e.kept[i])) << line;
    const double handMean = static_cast<double>(e.handSum) / 46.0;
    const double cribMean = static_cast<double>(e.cribSum) / (46.0 * 990.0);
    EXPECT_NEAR(hand, handMean, 0.005 + 1e-9) << line;
    EXPECT_NEAR(crib, cribMean, 0.005 + 1e-9) << line;
    EXPECT_NEAR(total, handMean + cribMean, 0.005 + 1e-9) << line;
  }
  EXPECT_FALSE(std::getline(lines, line)) << "more than fifteen choices";
}

INSTANTIATE_TEST_SUITE_P(
    Deals, Discards,
    ::testing::Values(
        // Three Fives, a Jack and two spades.
        Deal{"FivesAndJack", {"5H", "5D", "5C", "JS", "4S", "9D"}},
        // Four hearts with a Jack among them (crib flushes, nobs in the crib
        // and in the hand), a second Jack of another suit.
        Deal{"HeartsAndJacks", {"JH", "2H", "7H", "8H", "10C", "JC"}}),
    [](const ::testing::TestParamInfo<Deal>& info) { return info.param.name; });

}  // namespace
}  // namespace vantrell
