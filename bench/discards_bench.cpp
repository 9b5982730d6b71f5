// SPDX-License-Identifier: GPL-3.0-or-later
// The whole discard analysis of one deal: fifteen choices, each with 46
// starters for the hand and 46 x 990 crib deals.

#include <benchmark/benchmark.h>

#include <array>

#include "game/discards.h"

namespace {

using vantrell::CardId;

// 5H 5D 5C JS 4S 9D: pairs, fifteens, a Jack and two cards of one suit.
constexpr std::array<CardId, 6> kFives = {31, 18, 5, 50, 43, 22};
// 2H 4H 6H 8H JH 10C: a crib flush possible with many choices.
constexpr std::array<CardId, 6> kHearts = {28, 30, 32, 34, 37, 10};

void BM_RankDiscards(benchmark::State& state, std::array<CardId, 6> six) {
  for (auto _ : state) {
    benchmark::DoNotOptimize(vantrell::RankDiscards(six));
  }
}

BENCHMARK_CAPTURE(BM_RankDiscards, fives, kFives)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RankDiscards, hearts, kHearts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
