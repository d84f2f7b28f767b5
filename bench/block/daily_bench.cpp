// Opening a daily, cold (a fresh engine each time, so its weekday's file is read and parsed):
// the block game's pack level and the ball game's record, in milliseconds (the goal is well
// under 100) and as a ratio to looking up one shipped ball level cold (vs_level), which the
// machine's load cancels out of.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "ball/daily_puzzle.h"
#include "ball/kelvor_utils.h"
#include "block/daily_puzzle.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"

namespace {

struct Fresh {
    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    eng::Engine engine{
        {backend, prefs, log, settings, std::filesystem::path(PP_SOURCE_DIR) / "assets"}};
};

template <class F>
double Seconds(F&& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The hardest weekday (Sunday: the largest files) of both games.
void BM_DailyOpenCold(benchmark::State& state) {
    const common::daily::Date sunday{2027, 1, 3};
    double daily = 0, level = 0;
    int64_t n = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto a = std::make_unique<Fresh>();
        auto b = std::make_unique<Fresh>();
        state.ResumeTiming();
        daily += Seconds([&] {
            benchmark::DoNotOptimize(block::DailyLevel(a->engine, sunday));
            benchmark::DoNotOptimize(ball::DailyLevel(a->engine, sunday));
        });
        state.PauseTiming();
        level += Seconds(
            [&] { benchmark::DoNotOptimize(ball::kelvor::Utils::GetLevel(b->engine, 4, 119)); });
        state.ResumeTiming();
        ++n;
    }
    state.counters["ms"] = daily / static_cast<double>(n) * 1000;
    state.counters["vs_level"] = daily / level;
}
BENCHMARK(BM_DailyOpenCold)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
