#pragma once
// Counting one hand, crib or final hand: fifteens, runs, pairs, flush and nobs,
// each scoring combination reported as a row in the order it is found.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/cards.h"

namespace vantrell {

// One line of the score report. Shown[j] is the card of slot j when it takes
// part in the combination, else 0, so a card always keeps its own column.
// The texts point at constant storage.
struct ScoreRow {
  std::array<CardId, 5> Shown{};
  std::string_view Description;
  std::string_view PointsText;
};

// The rows of one count, first found first. No count has more than 15 (the 29
// hand), so they live in a fixed array: counting allocates nothing.
class ScoreRows {
 public:
  static constexpr std::size_t Capacity = 15;
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const ScoreRow& operator[](std::size_t i) const { return rows_[i]; }
  const ScoreRow* begin() const { return rows_.data(); }
  const ScoreRow* end() const { return rows_.data() + size_; }
  void push_back(const ScoreRow& row) {
    assert(size_ < Capacity);
    rows_[size_++] = row;
  }

 private:
  std::array<ScoreRow, Capacity> rows_;
  std::size_t size_ = 0;
};

struct HandCount {
  std::int16_t Total = 0;
  ScoreRows Rows;
};

// Cards: slots 0..3 the cards counted, slot 4 the starter. Crib: the crib is
// counted, so four cards of one suit score 4 whatever the starter and the
// starter never makes it 5. FinalHand: slots 0..3 alone (slot 4 is not read),
// no nobs, a flush of at most 4.
HandCount ComputeHand(const std::array<CardId, 5>& Cards, bool Crib, bool FinalHand);

// The run test: the number of ranks when they are three or more, all different
// and unbroken (Ace low only), else 0.
std::int16_t RunLength(std::span<const std::int16_t> ranks);

}  // namespace vantrell
