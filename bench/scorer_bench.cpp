// Counting speed over every deal: each four cards of the pack with each of the
// 48 other cards as starter (12,994,800 deals), as a hand and as a crib, and
// every four cards as a final hand (270,725). Rows are built as in the game,
// and each count is handed to DoNotOptimize so that no build (with link-time
// optimisation, say) may skip writing rows that the loop itself never reads.
#include <benchmark/benchmark.h>

#include "game/scorer.h"

namespace vantrell {
namespace {

template <typename Visit>
void forEveryFourCards(Visit visit) {
  for (CardId a = 1; a <= 52; ++a)
    for (CardId b = a + 1; b <= 52; ++b)
      for (CardId c = b + 1; c <= 52; ++c)
        for (CardId d = c + 1; d <= 52; ++d) visit(a, b, c, d);
}

void everyDeal(benchmark::State& state, bool crib) {
  std::int64_t deals = 0;
  for (auto _ : state) {
    std::int64_t points = 0;
    forEveryFourCards([&](CardId a, CardId b, CardId c, CardId d) {
      for (CardId s = 1; s <= 52; ++s) {
        if (s == a || s == b || s == c || s == d) continue;
        HandCount count = ComputeHand({a, b, c, d, s}, crib, false);
        benchmark::DoNotOptimize(count);
        points += count.Total + static_cast<std::int64_t>(count.Rows.size());
        ++deals;
      }
    });
    benchmark::DoNotOptimize(points);
  }
  state.SetItemsProcessed(deals);
  state.counters["deals_per_second"] = benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}

void BM_EveryDealAsHand(benchmark::State& state) { everyDeal(state, false); }
void BM_EveryDealAsCrib(benchmark::State& state) { everyDeal(state, true); }

void BM_EveryFinalHand(benchmark::State& state) {
  std::int64_t hands = 0;
  for (auto _ : state) {
    std::int64_t points = 0;
    forEveryFourCards([&](CardId a, CardId b, CardId c, CardId d) {
      HandCount count = ComputeHand({a, b, c, d, 0}, false, true);
      benchmark::DoNotOptimize(count);
      points += count.Total + static_cast<std::int64_t>(count.Rows.size());
      ++hands;
    });
    benchmark::DoNotOptimize(points);
  }
  state.SetItemsProcessed(hands);
  state.counters["deals_per_second"] = benchmark::Counter(static_cast<double>(hands), benchmark::Counter::kIsRate);
}

BENCHMARK(BM_EveryDealAsHand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryDealAsCrib)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryFinalHand)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantrell

BENCHMARK_MAIN();
