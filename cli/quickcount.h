#pragma once
// Totals-only counting for the discard analysis, which counts hundreds of
// thousands of deals. The rules are those of ComputeHand, regrouped: what
// depends on ranks alone (fifteens, runs, pairs) apart from what depends on
// suits (flush, nobs), so that deals sharing their ranks can share a count.
// The tests hold it equal to ComputeHand's total over every possible deal.

#include <array>
#include <cstdint>
#include <span>

#include "game/cards.h"

namespace vantrell {

// Fifteens, runs and pairs of four or five ranks (1..13), in points.
std::int16_t RankPoints(std::span<const std::int16_t> ranks);

// The same total as ComputeHand(cards, crib, finalHand), without the rows.
std::int16_t QuickTotal(const std::array<CardId, 5>& cards, bool crib, bool finalHand);

}  // namespace vantrell
