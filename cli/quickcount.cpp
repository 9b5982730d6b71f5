#include "cli/quickcount.h"

namespace vantrell {

std::int16_t RankPoints(std::span<const std::int16_t> ranks) {
  // counts[14] stays 0, closing a stretch that reaches the King.
  std::array<int, 15> counts{};
  // ways[s]: how many subsets of the cards seen so far add up to s (s <= 15).
  std::array<int, 16> ways{};
  ways[0] = 1;
  for (std::int16_t r : ranks) {
    ++counts[static_cast<std::size_t>(r)];
    const int value = r < 10 ? r : 10;
    for (int s = 15; s >= value; --s) ways[s] += ways[s - value];
  }

  int points = 2 * ways[15];
  int longest = 0;
  int runsOfLongest = 0;
  int length = 0;
  int runs = 1;
  for (int r = 1; r <= 14; ++r) {
    const int n = counts[static_cast<std::size_t>(r)];
    points += n * (n - 1);  // two points for each of the n(n-1)/2 pairs
    if (n > 0) {
      ++length;
      runs *= n;  // one run for each way to pick one card of every rank
    } else {
      if (length > longest) {
        longest = length;
        runsOfLongest = runs;
      }
      length = 0;
      runs = 1;
    }
  }
  // Five cards hold at most one stretch of three or more ranks.
  if (longest >= 3) points += longest * runsOfLongest;
  return static_cast<std::int16_t>(points);
}

std::int16_t QuickTotal(const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  const std::size_t counted = finalHand ? 4 : 5;
  std::array<std::int16_t, 5> ranks{};
  for (std::size_t i = 0; i < counted; ++i) ranks[i] = CardRank(cards[i]);
  int points = RankPoints(std::span<const std::int16_t>(ranks.data(), counted));

  const std::int16_t suit = CardSuit(cards[0]);
  if (CardSuit(cards[1]) == suit && CardSuit(cards[2]) == suit && CardSuit(cards[3]) == suit) {
    points += (!crib && !finalHand && CardSuit(cards[4]) == suit) ? 5 : 4;
  }
  if (!finalHand) {
    const std::int16_t starterSuit = CardSuit(cards[4]);
    for (std::size_t i = 0; i < 4; ++i) {
      if (CardRank(cards[i]) == 11 && CardSuit(cards[i]) == starterSuit) {
        ++points;
        break;
      }
    }
  }
  return static_cast<std::int16_t>(points);
}

}  // namespace vantrell
