// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which two of six cards to send to the crib. Each of the fifteen choices is
// scored by the exact expected points of the hand kept (over the 46 unseen
// starters) and of the crib (over every starter and every pair of face-down
// crib cards drawn from the other 45 unseen cards). All crib points are the
// player's, and the crib is counted by the game's own crib rules.

#include <array>
#include <cstdint>

#include "game/cards.h"

namespace vantrell {

inline constexpr std::int64_t kStarterCount = 46;               // cards unseen after the deal
inline constexpr std::int64_t kCribPairCount = 45 * 44 / 2;     // face-down pairs per starter
inline constexpr std::int64_t kCribDealCount = kStarterCount * kCribPairCount;

// One way to discard. The sums are exact; the means are the sums divided by
// kStarterCount and kCribDealCount.
struct DiscardChoice {
  std::array<CardId, 2> Discards{};  // in the order the six were given
  std::array<CardId, 4> Kept{};      // likewise
  std::int64_t HandSum = 0;          // hand points summed over the starters
  std::int64_t CribSum = 0;          // crib points summed over the crib deals

  // The expected total of hand and crib, times kCribDealCount: exact, for
  // comparing choices.
  std::int64_t TotalSum() const { return HandSum * kCribPairCount + CribSum; }
};

// The fifteen choices, best expected total first; equal totals put the better
// hand first, then keep the order of the choices (first discard earliest in
// the six, then the second). The six cards must be distinct cards 1..52.
std::array<DiscardChoice, 15> RankDiscards(const std::array<CardId, 6>& six);

}  // namespace vantrell
