// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Counting one hand, crib or final hand: fifteens, runs, pairs, flush and nobs,
// each scoring combination reported as a row in the order it is found.

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <new>
#include <span>
#include <string_view>
#include <type_traits>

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

class RowWriter;

// The rows of one count, first found first. No count has more than 15 (the 29
// hand), so they live in fixed storage: counting allocates nothing. The
// storage is left unwritten until a row arrives, because constructing all
// fifteen rows of a plain array (clearing 720 bytes) at every count costs
// more than a third of the counting speed. Rows are trivially copyable, so
// copying the whole storage copies the rows, onto itself too.
class ScoreRows {
 public:
  static constexpr std::size_t Capacity = 15;
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  const ScoreRow& operator[](std::size_t i) const { return begin()[i]; }
  const ScoreRow* begin() const { return std::launder(reinterpret_cast<const ScoreRow*>(storage_)); }
  const ScoreRow* end() const { return begin() + size_; }
  void push_back(const ScoreRow& row) {
    assert(size_ < Capacity);
    ::new (static_cast<void*>(storage_ + size_++ * sizeof(ScoreRow))) ScoreRow(row);
  }

 private:
  // The count writes its rows in place and sets the size once at the end.
  friend class RowWriter;
  static_assert(std::is_trivially_copyable_v<ScoreRow> && std::is_trivially_destructible_v<ScoreRow>);
  alignas(ScoreRow) std::byte storage_[Capacity * sizeof(ScoreRow)];
  std::uint8_t size_ = 0;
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
