// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Totals-only counting, for the discard analysis, which counts hundreds of
// thousands of deals. The same count as ComputeHand's with the rows left out,
// and its fifteens, runs and pairs apart for callers that know only ranks, so
// that deals sharing their ranks can share a count.

#include <array>
#include <cstdint>

#include "game/cards.h"

namespace vantrell {

// Fifteens, runs and pairs of five ranks (1..13), in points.
std::int16_t RankPoints(const std::array<std::int16_t, 5>& ranks);

// The same total as ComputeHand(cards, crib, finalHand), without the rows.
std::int16_t QuickTotal(const std::array<CardId, 5>& cards, bool crib, bool finalHand);

}  // namespace vantrell
