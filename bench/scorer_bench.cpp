// SPDX-License-Identifier: GPL-3.0-or-later
// Counting speed over every deal: each four cards of the pack with each of the
// 48 other cards as starter (12,994,800 deals), as a hand and as a crib, and
// every four cards as a final hand (270,725). Rows are built as in the game,
// and each count is handed to DoNotOptimize so that no build (with link-time
// optimisation, say) may skip writing rows that the loop itself never reads.
//
// The plain subset-by-subset count of the tests runs over the same deals as a
// yardstick; machines differ, so what is compared between builds is the ratio
// of the two in one run, printed at the end.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "game/scorer.h"
#include "tests/game/plain_count.h"

namespace vantrell {
namespace {

template <typename Visit>
void forEveryFourCards(Visit visit) {
  for (CardId a = 1; a <= 52; ++a)
    for (CardId b = a + 1; b <= 52; ++b)
      for (CardId c = b + 1; c <= 52; ++c)
        for (CardId d = c + 1; d <= 52; ++d) visit(a, b, c, d);
}

// Visits every deal of the kind asked for; runs one count a deal.
template <typename Count>
void everyDeal(benchmark::State& state, bool crib, bool finalHand, Count count) {
  std::int64_t deals = 0;
  for (auto _ : state) {
    std::int64_t points = 0;
    auto one = [&](const std::array<CardId, 5>& cards) {
      HandCount result = count(cards, crib, finalHand);
      benchmark::DoNotOptimize(result);
      points += result.Total + static_cast<std::int64_t>(result.Rows.size());
      ++deals;
    };
    forEveryFourCards([&](CardId a, CardId b, CardId c, CardId d) {
      if (finalHand) return one({a, b, c, d, 0});
      for (CardId s = 1; s <= 52; ++s)
        if (s != a && s != b && s != c && s != d) one({a, b, c, d, s});
    });
    benchmark::DoNotOptimize(points);
  }
  state.SetItemsProcessed(deals);
  state.counters["deals_per_second"] =
      benchmark::Counter(static_cast<double>(deals), benchmark::Counter::kIsRate);
}

constexpr auto kFast = [](const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  return ComputeHand(cards, crib, finalHand);
};
constexpr auto kPlain = [](const std::array<CardId, 5>& cards, bool crib, bool finalHand) {
  return testing_support::plainCount(cards, crib, finalHand);
};

void BM_EveryDealAsHand(benchmark::State& state) { everyDeal(state, false, false, kFast); }
void BM_EveryDealAsCrib(benchmark::State& state) { everyDeal(state, true, false, kFast); }
void BM_EveryFinalHand(benchmark::State& state) { everyDeal(state, false, true, kFast); }
void BM_PlainEveryDealAsHand(benchmark::State& state) { everyDeal(state, false, false, kPlain); }
void BM_PlainEveryDealAsCrib(benchmark::State& state) { everyDeal(state, true, false, kPlain); }

BENCHMARK(BM_EveryDealAsHand)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryDealAsCrib)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_EveryFinalHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainEveryDealAsHand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainEveryDealAsCrib)->Unit(benchmark::kMillisecond);

// The console report, then each count's speed over the plain count's.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      const auto rate = run.counters.find("deals_per_second");
      if (rate != run.counters.end() && run.aggregate_name.empty()) {
        rates_[run.run_name.function_name].push_back(rate->second.value);
      }
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* kind : {"EveryDealAsHand", "EveryDealAsCrib"}) {
      const double fast = best(std::string("BM_") + kind);
      const double plain = best(std::string("BM_Plain") + kind);
      if (fast > 0 && plain > 0) std::printf("%s: %.2f times the plain count\n", kind, fast / plain);
    }
  }

 private:
  // The fastest repetition: the one least disturbed by other work on the machine.
  double best(const std::string& name) const {
    const auto it = rates_.find(name);
    if (it == rates_.end()) return 0;
    double top = 0;
    for (double r : it->second) top = std::max(top, r);
    return top;
  }
  std::map<std::string, std::vector<double>> rates_;
};

}  // namespace
}  // namespace vantrell

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  vantrell::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
