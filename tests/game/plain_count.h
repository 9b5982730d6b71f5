// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The counting written the plain way, subset by subset with the run test on
// each: what the fast counting is checked against on a great many hands, and
// the yardstick its speed is measured beside.

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

#include "game/scorer.h"

namespace vantrell::testing_support {

inline HandCount plainCount(const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  HandCount out;
  // In the final hand only the first four cards count, so subsets are masks 1..15 over positions
  // 0..3; otherwise masks 1..31 cover all five.
  const int last = finalHand ? 3 : 4;
  const unsigned top = finalHand ? 15 : 31;
  auto add = [&](unsigned m, std::string_view d, std::string_view p) {
    ScoreRow row;
    // A row shows the card at each position whose bit is set in the mask and zero elsewhere.
    for (int j = 0; j <= 4; ++j) row.Shown[j] = (j <= last && (m >> j & 1)) ? cards[j] : CardId{0};
    row.Description = d;
    row.PointsText = p;
    out.Rows.push_back(row);
  };
  static const char* runText[] = {"", "", "", "3 Card Run", "4 Card Run", "5 Card Run"};
  static const char* ptsText[] = {"0 pts", "1 pts", "2 pts", "3 pts", "4 pts", "5 pts"};
  int total = 0, best = 0;
  // Every subset totalling 15 scores 2, so 5 5 10 J 2 has four fifteens (each Five with each
  // ten-card), 8 points.
  for (unsigned m = 1; m <= top; ++m) {
    int sum = 0;
    for (int j = 0; j <= last; ++j) if (m >> j & 1) sum += CardValue(cards[j]);
    if (sum == 15) { total += 2; add(m, "Fifteen", "2 pts"); }
  }
  auto runOf = [&](unsigned m) {
    std::array<std::int16_t, 5> ranks{};
    std::size_t n = 0;
    for (int j = 0; j <= last; ++j) if (m >> j & 1) ranks[n++] = CardRank(cards[j]);
    return RunLength(std::span<const std::int16_t>(ranks.data(), n));
  };
  // Only subsets whose RunLength equals the largest found score. With 3 4 5 5 6, the two four-card
  // runs score 8, and their three-card parts score nothing.
  for (unsigned m = 1; m <= top; ++m) best = std::max<int>(best, runOf(m));
  if (best >= 3)
    for (unsigned m = 1; m <= top; ++m)
      if (runOf(m) == best) { total += best; add(m, runText[best], ptsText[best]); }
  // Three of a rank make three pairs, 6 points.
  for (int i = 0; i <= last; ++i)
    for (int k = i + 1; k <= last; ++k)
      if (CardRank(cards[i]) == CardRank(cards[k])) { total += 2; add((1u << i) | (1u << k), "Pair", "2 pts"); }
  int flush = 0;
  if (CardSuit(cards[0]) == CardSuit(cards[1]) && CardSuit(cards[0]) == CardSuit(cards[2]) &&
      CardSuit(cards[0]) == CardSuit(cards[3])) {
    flush = 4;
    if (!crib && !finalHand && CardSuit(cards[3]) == CardSuit(cards[4])) flush = 5;
    total += flush;
    // A flush of 4 shows positions 0..3 (mask 15), a flush of 5 all five (mask 31).
    add((1u << flush) - 1, "Flush", ptsText[flush]);
  }
  // Nobs is a Jack among positions 0..3 whose suit matches the card at position 4.
  if (!finalHand)
    for (int i = 0; i < 4; ++i)
      if (CardRank(cards[i]) == 11 && CardSuit(cards[i]) == CardSuit(cards[4])) { total += 1; add(1u << i, "Nobs", "1 pt"); }
  out.Total = static_cast<std::int16_t>(total);
  return out;
}

}  // namespace vantrell::testing_support
