// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cardtext.h"

#include <gtest/gtest.h>

#include <string>

namespace vantrell {
namespace {

// Each word must parse, and must give the right number. For example "10h" is suit 2 (Hearts), so
// 13 x 2 + 10 = 36, and "kD" is 13 x 1 + 13 = 26.
TEST(CardWords, ReadRankThenSuitOrNumber) {
  struct Case {
    std::string word;
    CardId card;
  };
  // The numbering: 13 x suit + rank, suits Clubs, Diamonds, Hearts, Spades.
  const Case cases[] = {
      {"AC", 1},   {"ac", 1},   {"10C", 10}, {"TC", 10}, {"tc", 10}, {"JC", 11},
      {"KC", 13},  {"AD", 14},  {"kD", 26},  {"Ah", 27}, {"10h", 36}, {"QH", 38},
      {"KH", 39},  {"AS", 40},  {"5s", 44},  {"JS", 50}, {"KS", 52},
      {"1", 1},    {"10", 10},  {"14", 14},  {"44", 44}, {"52", 52}, {"05", 5},
  };
  for (const Case& c : cases) {
    const auto card = ParseCardWord(c.word);
    // ASSERT rather than EXPECT, because the next line dereferences the result and must not run on
    // an empty one.
    ASSERT_TRUE(card.has_value()) << c.word;
    EXPECT_EQ(*card, c.card) << c.word;
  }
}

TEST(CardWords, RejectWhatNamesNoCard) {
  // Mixes numbers out of range, unknown ranks and suits, extra characters, signs, and blanks at
  // either end. "1H" shows that the ace is written only as A.
  const std::string words[] = {"",   "0",   "00",  "53", "99",  "100", "1H",  "11S",  "0C",
                               "5X", "H",   "AA",  "5HH", "-5",  "5 H", "10 H", "T",  "1O",
                               "ACE", "JK", "+5",  "5h ", " 5h", "TEN", "1T"};
  for (const std::string& word : words) {
    EXPECT_FALSE(ParseCardWord(word).has_value()) << '"' << word << '"';
  }
}

TEST(CardWords, WriteRankThenSuit) {
  EXPECT_EQ(CardText(1), "AC");
  EXPECT_EQ(CardText(10), "10C");
  EXPECT_EQ(CardText(24), "JD");
  EXPECT_EQ(CardText(38), "QH");
  EXPECT_EQ(CardText(52), "KS");
  // Zero names no card and gives an empty word.
  EXPECT_EQ(CardText(0), "");
  // Whatever is written reads back as the same card.
  for (CardId c = 1; c <= 52; ++c) EXPECT_EQ(ParseCardWord(CardText(c)), c) << c;
}

}  // namespace
}  // namespace vantrell
