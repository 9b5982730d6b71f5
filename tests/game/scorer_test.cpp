// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/scorer.h"
#include "tests/game/plain_count.h"

namespace vantrell {
namespace {

// "5H" -> the Five of Hearts; "TC" or "10C" for the Ten of Clubs.
CardId card(std::string_view text) {
  // The rank letter's index plus one gives 1 to 13 (A is 1, T is 10, K is 13) and the suit index
  // gives 0 to 3, so the id is 13 * suit + rank: "5H" is 13 * 2 + 5 = 31 and "KS" is 13 * 3 + 13 =
  // 52.
  const std::string ranks = "A23456789TJQK";
  const std::string suits = "CDHS";
  const std::string_view rank = text.substr(0, text.size() - 1);
  // A two-character rank can only be "10"; every other rank is read from its first letter.
  const int r = rank == "10" ? 10 : static_cast<int>(ranks.find(rank[0])) + 1;
  const int s = static_cast<int>(suits.find(text.back()));
  return static_cast<CardId>(13 * s + r);
}

// The four cards go in slots 0 to 3 and the starter in slot 4, the slot that final-hand counts
// ignore.
std::array<CardId, 5> cards(std::string_view a, std::string_view b, std::string_view c,
                            std::string_view d, std::string_view starter) {
  return {card(a), card(b), card(c), card(d), card(starter)};
}

// A score row cut down to parts that compare exactly: the slots of the cards it shows, its
// description and its points text.
struct Row {
  std::vector<int> slots;
  std::string description;
  std::string points;
};

// Each ScoreRow's Shown holds 0 in an unused column; a nonzero entry must be the very card dealt
// into that slot, which EXPECT reports without stopping, and its slot number joins the row.
std::vector<Row> rowsOf(const HandCount& count, const std::array<CardId, 5>& dealt) {
  std::vector<Row> rows;
  for (const ScoreRow& r : count.Rows) {
    Row row{{}, std::string(r.Description), std::string(r.PointsText)};
    for (int j = 0; j < 5; ++j) {
      if (r.Shown[j] == 0) continue;
      EXPECT_EQ(r.Shown[j], dealt[j]) << "a card must stand in its own slot's column";
      row.slots.push_back(j);
    }
    rows.push_back(row);
  }
  return rows;
}

// Equality and PrintTo let gtest compare whole vectors of Row and print a mismatch as, for
// example, {013 Fifteen / 2 pts}.
bool operator==(const Row& a, const Row& b) {
  return a.slots == b.slots && a.description == b.description && a.points == b.points;
}
void PrintTo(const Row& r, std::ostream* os) {
  *os << "{";
  for (int s : r.slots) *os << s;
  *os << " " << r.description << " / " << r.points << "}";
}

// Builders for expected rows; a fifteen or a pair is worth 2 points whatever its cards.
const Row F(std::vector<int> s) { return {std::move(s), "Fifteen", "2 pts"}; }
const Row P(std::vector<int> s) { return {std::move(s), "Pair", "2 pts"}; }
const Row Run(std::vector<int> s) {
  // The count is read before s is moved into the row, since both texts need it: Run({0, 1, 3}) is
  // "3 Card Run" and "3 pts".
  const std::string n = std::to_string(s.size());
  return {std::move(s), n + " Card Run", n + " pts"};
}
// A flush scores one point a card, so it is 4 or 5 points.
const Row Flush(std::vector<int> s) { return {s, "Flush", std::to_string(s.size()) + " pts"}; }
const Row Nobs(int slot) { return {{slot}, "Nobs", "1 pt"}; }

struct Case {
  const char* name;
  std::array<CardId, 5> cards;
  bool crib;
  bool finalHand;
  int total;
  std::vector<Row> rows;
};

class WorkedCounts : public testing::TestWithParam<Case> {};

// Both the total and the exact sequence of rows are checked, so listing the same rows in a new
// order fails too.
TEST_P(WorkedCounts, GivesTheTotalAndTheRowsInOrder) {
  const Case& c = GetParam();
  const HandCount count = ComputeHand(c.cards, c.crib, c.finalHand);
  EXPECT_EQ(count.Total, c.total);
  EXPECT_EQ(rowsOf(count, c.cards), c.rows);
}

// Expected rows run fifteens, runs, pairs, flush, then nobs; DoubleRun traces as 4+5+6 twice and
// 5+K twice for 8, two runs of three for 6 and a pair for 2, making 16.
INSTANTIATE_TEST_SUITE_P(
    Hands, WorkedCounts,
    testing::Values(
        Case{"DoubleRun", cards("4C", "5D", "5S", "6H", "KC"), false, false, 16,
             {F({0, 1, 3}), F({0, 2, 3}), F({1, 4}), F({2, 4}), Run({0, 1, 3}), Run({0, 2, 3}),
              P({1, 2})}},
        Case{"TwentyNine", cards("5C", "5D", "5H", "JS", "5S"), false, false, 29,
             {F({0, 1, 2}), F({0, 3}), F({1, 3}), F({2, 3}), F({0, 1, 4}), F({0, 2, 4}),
              F({1, 2, 4}), F({3, 4}), P({0, 1}), P({0, 2}), P({0, 4}), P({1, 2}), P({1, 4}),
              P({2, 4}), Nobs(3)}},
        Case{"HandFlushWithStarter", cards("2H", "4H", "6H", "8H", "QH"), false, false, 5,
             {Flush({0, 1, 2, 3, 4})}},
        Case{"HandFlushWithoutStarter", cards("2H", "4H", "6H", "8H", "QS"), false, false, 4,
             {Flush({0, 1, 2, 3})}},
        Case{"CribFlushNeverFive", cards("2H", "4H", "6H", "8H", "QH"), true, false, 4,
             {Flush({0, 1, 2, 3})}},
        Case{"CribFlushWhateverTheStarter", cards("2H", "4H", "6H", "8H", "QS"), true, false, 4,
             {Flush({0, 1, 2, 3})}},
        Case{"ThreeAndStarterIsNoFlush", cards("2H", "4H", "6H", "8S", "QH"), false, false, 0, {}},
        // The stale starter slot would add a fifteen, a pair and a flush if it were read.
        Case{"FinalHandIgnoresSlotFour", cards("7C", "8D", "8S", "9H", "7D"), false, true, 12,
             {F({0, 1}), F({0, 2}), Run({0, 1, 3}), Run({0, 2, 3}), P({1, 2})}},
        Case{"FinalHandFlushAtMostFour", cards("2H", "4H", "6H", "JH", "QH"), false, true, 4,
             {Flush({0, 1, 2, 3})}},
        Case{"FiveCardRunHidesShorterRuns", cards("3C", "4D", "5S", "6H", "7C"), false, false, 9,
             {F({1, 2, 3}), F({0, 2, 4}), Run({0, 1, 2, 3, 4})}},
        Case{"Nobs", cards("JD", "5C", "10H", "KS", "5D"), false, false, 15,
             {F({0, 1}), F({1, 2}), F({1, 3}), F({0, 4}), F({2, 4}), F({3, 4}), P({1, 4}),
              Nobs(0)}},
        Case{"JackTurnedIsNothing", cards("5C", "5D", "10H", "KS", "JC"), false, false, 14,
             {F({0, 2}), F({1, 2}), F({0, 3}), F({1, 3}), F({0, 4}), F({1, 4}), P({0, 1})}},
        Case{"NothingToCount", cards("QC", "KD", "AS", "2H", "9C"), false, false, 0, {}},
        Case{"AceLowRun", cards("AC", "2D", "3H", "9S", "KC"), false, false, 7,
             {F({0, 1, 2, 3}), F({1, 2, 4}), Run({0, 1, 2})}},
        Case{"DoubleDoubleRun", cards("3C", "3D", "4H", "4S", "5C"), false, false, 20,
             {F({0, 1, 2, 4}), F({0, 1, 3, 4}), Run({0, 2, 4}), Run({1, 2, 4}), Run({0, 3, 4}),
              Run({1, 3, 4}), P({0, 1}), P({2, 3})}},
        Case{"DoubleRunOfFour", cards("3C", "3D", "4H", "5S", "6C"), false, false, 14,
             {F({0, 1, 2, 3}), F({2, 3, 4}), Run({0, 2, 3, 4}), Run({1, 2, 3, 4}), P({0, 1})}},
        Case{"FourOfAKind", cards("4C", "4D", "4H", "4S", "2C"), false, false, 12,
             {P({0, 1}), P({0, 2}), P({0, 3}), P({1, 2}), P({1, 3}), P({2, 3})}}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// The rows are a value: a copy, or an assignment even onto itself, keeps them.
TEST(ScoreRows, CopiesKeepTheRows) {
  // The 29 hand gives fifteen rows (eight fifteens, six pairs, nobs), a list long enough to show
  // any row lost or changed in copying.
  const HandCount count = ComputeHand(cards("5C", "5D", "5H", "JS", "5S"), false, false);
  ScoreRows copy = count.Rows;
  ScoreRows& same = copy;
  // Self-assignment through a reference: copy must survive being assigned from itself.
  copy = same;
  ScoreRows assigned;
  assigned = copy;
  for (const ScoreRows* rows : {&copy, &assigned}) {
    ASSERT_EQ(rows->size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) {
      EXPECT_EQ((*rows)[i].Shown, count.Rows[i].Shown) << i;
      EXPECT_EQ((*rows)[i].Description, count.Rows[i].Description) << i;
      EXPECT_EQ((*rows)[i].PointsText, count.Rows[i].PointsText) << i;
    }
  }
}

// Order is free ({3, 1, 2} is 3), King never wraps to Ace, a repeated rank or a gap gives 0, and
// fewer than three cards give 0.
TEST(RunLength, AcceptsOnlyUnbrokenDistinctRanks) {
  struct RunCase { std::vector<std::int16_t> ranks; int expected; };
  const RunCase cases[] = {
      {{}, 0},           {{5, 6}, 0},        {{1, 2, 3}, 3},       {{3, 1, 2}, 3},
      {{12, 13, 1}, 0},  {{13, 1, 2}, 0},    {{4, 5, 5, 6}, 0},    {{4, 6, 7}, 0},
      {{9, 10, 11, 12, 13}, 5}, {{2, 3, 4, 5}, 4}, {{7, 7, 7}, 0},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(RunLength(c.ranks), c.expected) << testing::PrintToString(c.ranks);
  }
}

// ASSERT stops this helper at the first difference, and the caller's ASSERT_NO_FATAL_FAILURE then
// ends the whole walk instead of reporting thousands of sets.
void expectSameCount(const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  const HandCount fast = ComputeHand(cards, crib, finalHand);
  const HandCount plain = testing_support::plainCount(cards, crib, finalHand);
  ASSERT_EQ(fast.Total, plain.Total);
  ASSERT_EQ(fast.Rows.size(), plain.Rows.size());
  for (std::size_t i = 0; i < fast.Rows.size(); ++i) {
    ASSERT_EQ(fast.Rows[i].Shown, plain.Rows[i].Shown);
    ASSERT_EQ(fast.Rows[i].Description, plain.Rows[i].Description);
    ASSERT_EQ(fast.Rows[i].PointsText, plain.Rows[i].PointsText);
  }
}

// Every four cards of the pack, as a final hand (with a stale fifth card) and,
// with a starter that walks through the rest of the pack, as a hand and a crib.
TEST(ComputeHand, AgreesWithThePlainCountOnEveryFourCards) {
  int starterStep = 0;
  for (CardId a = 1; a <= 52; ++a)
    for (CardId b = a + 1; b <= 52; ++b)
      for (CardId c = b + 1; c <= 52; ++c)
        for (CardId d = c + 1; d <= 52; ++d) {
          // The starter steps by 7 through the ids; as 7 and 52 share no factor it visits all 52
          // in turn, and a clash with the four cards moves it on, 52 wrapping to 1: with cards 1
          // to 4 at step 0 it goes 1, 2, 3, 4, 5.
          CardId s = static_cast<CardId>(1 + (starterStep++ * 7) % 52);
          while (s == a || s == b || s == c || s == d) s = static_cast<CardId>(s % 52 + 1);
          const std::array<CardId, 5> dealt{a, b, c, d, s};
          // In the final-hand call slot 4 still holds s, a stale card that the count must not
          // read.
          ASSERT_NO_FATAL_FAILURE(expectSameCount(dealt, false, true));
          ASSERT_NO_FATAL_FAILURE(expectSameCount(dealt, false, false));
          ASSERT_NO_FATAL_FAILURE(expectSameCount(dealt, true, false));
        }
}

}  // namespace
}  // namespace vantrell
