// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/scorer.h"

#include <bit>
#include <cstring>

#include "game/counting.h"

namespace vantrell {
namespace {

// For each subset of slots 0..3, all ones in the cards it keeps and zeros in
// the rest, laid out as the four CardIds are in memory: a row's first four
// columns are then one 64-bit and.
constexpr std::array<std::uint64_t, 16> kKeepFirstFour = [] {
  std::array<std::uint64_t, 16> masks{};
  for (unsigned m = 0; m < 16; ++m) {
    std::array<CardId, 4> keep{};
    for (unsigned j = 0; j < 4; ++j) keep[j] = (m >> j & 1u) ? CardId{-1} : CardId{0};
    masks[m] = std::bit_cast<std::uint64_t>(keep);
  }
  return masks;
}();

}  // namespace

// Turns each scoring combination the count finds into a row of the report,
// written straight into the result's storage; the size is set once at the
// end. (Outside the unnamed namespace: ScoreRows names it as a friend.)
class RowWriter {
 public:
  // The starter is 0 for the final hand, whose fifth slot is never read.
  RowWriter(const std::array<CardId, 5>& cards, CardId starter, ScoreRows& rows)
      : rows_(rows), next_(first()), starter_(starter) {
    std::memcpy(&firstFour_, cards.data(), sizeof firstFour_);
  }

  // Shows the cards of the subset, each in its own column.
  void add(unsigned subset, const counting::RowTexts& texts) {
    assert(next_ < first() + ScoreRows::Capacity);
    const auto firstFour =
        std::bit_cast<std::array<CardId, 4>>(firstFour_ & kKeepFirstFour[subset & 15u]);
    const auto starter = static_cast<CardId>(starter_ & -static_cast<int>(subset >> 4 & 1u));
    ::new (static_cast<void*>(next_++))
        ScoreRow{{firstFour[0], firstFour[1], firstFour[2], firstFour[3], starter},
                 texts.description, texts.points};
  }

  void finish() { rows_.size_ = static_cast<std::uint8_t>(next_ - first()); }

 private:
  ScoreRow* first() const { return reinterpret_cast<ScoreRow*>(rows_.storage_); }

  ScoreRows& rows_;
  ScoreRow* next_;
  std::uint64_t firstFour_;
  CardId starter_;
};

namespace {

template <unsigned slots>
HandCount count(const std::array<CardId, 5>& Cards, bool Crib) {
  HandCount out;
  RowWriter rows(Cards, slots == 4 ? CardId{0} : Cards[4], out.Rows);
  out.Total = static_cast<std::int16_t>(counting::countCards<slots>(Cards, Crib, rows));
  rows.finish();
  return out;
}

}  // namespace

HandCount ComputeHand(const std::array<CardId, 5>& Cards, bool Crib, bool FinalHand) {
  return FinalHand ? count<4>(Cards, false) : count<5>(Cards, Crib);
}

std::int16_t RunLength(std::span<const std::int16_t> ranks) {
  const auto count = static_cast<std::int16_t>(ranks.size());
  if (count < 3) return 0;
  std::array<int, 13> histogram{};
  for (std::int16_t r : ranks) ++histogram.at(static_cast<std::size_t>(r - 1));
  int changes = 0;
  int previous = 0;
  for (int n : histogram) {
    if (n != previous) {
      ++changes;
      previous = n;
      if (previous >= 2) changes = 5;
    }
  }
  return changes <= 2 ? count : std::int16_t{0};
}

}  // namespace vantrell
