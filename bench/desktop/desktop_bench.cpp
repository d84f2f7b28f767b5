// Frames of real scenes in the desktop window (offscreen driver, software renderer), and full
// redraws against the floor: the same draw list copied on whole pixels by bare SDL2 calls.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "ball/board.h"
#include "ball/main_controller.h"
#include "ball/prefs.h"
#include "bench/desktop/floor_draw.h"
#include "bench/desktop/running.h"
#include "bench/support/paired.h"
#include "block/game_manager.h"
#include "common/c_utils.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/preference_store.h"
#include "menus/screen_manager.h"
#include "puzzles/ball/solver.h"
#include "scenes/scene_list.h"

namespace {

using bench::cpuFrameMs;
using bench::playFirstLevel;
using bench::Running;

// Frames of one scene: mean CPU time per frame, and the slowest frame seen after warm-up.
void runScene(benchmark::State& state, const char* scene, bool redrawEveryFrame,
              const std::function<void(eng::Engine&)>& prepare = {}) {
    Running run;
    if (!run.start(state, scene, prepare)) return;
    double slowest = 0;
    for (auto _ : state) {
        if (redrawEveryFrame) run.backend->invalidate();
        const auto t0 = std::chrono::steady_clock::now();
        run.engine->frame(1.0 / 60);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        slowest = std::max(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}

// A full redraw (the engine's whole frame) against the floor drawing the same list, in turn.
void redrawVsFloor(benchmark::State& state, const char* scene,
                   const std::function<void(eng::Engine&)>& prepare = {}) {
    Running run;
    if (!run.start(state, scene, prepare)) return;
    const auto floor = bench::openFloor(state, run);
    if (!floor) return;
    bench::Paired(
        state,
        [&] {
            run.backend->invalidate();
            run.engine->frame(1.0 / 60);
        },
        [&] { floor->draw(); });
    state.counters["rasterised"] = run.backend->stats().artRasterised;
    state.counters["texts"] = run.backend->stats().textRendered;
    state.counters["commands"] = static_cast<double>(run.backend->lastPresented().commands.size());
}

// A still scene: frames that change nothing are not drawn again.
void BM_SelectgameFrame(benchmark::State& state) { runScene(state, "Selectgame", false); }
BENCHMARK(BM_SelectgameFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same scene drawn in full every frame, as when something on it moves.
void BM_SelectgameRedraw(benchmark::State& state) { runScene(state, "Selectgame", true); }
BENCHMARK(BM_SelectgameRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);

// The block game's game screen with a level on the board.
void BM_BlockGameFrame(benchmark::State& state) { runScene(state, "Game", false, playFirstLevel); }
BENCHMARK(BM_BlockGameFrame)->Unit(benchmark::kMillisecond)->MinTime(2);

// The same, drawn in full every frame, as while a block is dragged.
void BM_BlockGameRedraw(benchmark::State& state) { runScene(state, "Game", true, playFirstLevel); }
BENCHMARK(BM_BlockGameRedraw)->Unit(benchmark::kMillisecond)->MinTime(2);

void BM_SelectgameRedrawVsFloor(benchmark::State& state) { redrawVsFloor(state, "Selectgame"); }
BENCHMARK(BM_SelectgameRedrawVsFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_BlockGameRedrawVsFloor(benchmark::State& state) {
    redrawVsFloor(state, "Game", playFirstLevel);
}
BENCHMARK(BM_BlockGameRedrawVsFloor)->Unit(benchmark::kMillisecond)->Iterations(600);

// Faded changes around the ball game's home, world list and level list: one iteration is one
// change (0.37 s out, the load, 0.37 s in); the slowest single frame of all of them is the
// figure to watch (at most 8 ms of CPU time).
void BM_BallFadedSceneChange(benchmark::State& state) {
    Running run;
    auto halfWorld = [](eng::Engine& engine) {
        ball::Prefs::currentMode(engine.prefs(), "Star");
        ball::Prefs::SetUnlockedLevel(engine.prefs(), "Star", 0, 60);
    };
    if (!run.start(state, "Home", halfWorld)) return;
    eng::Engine& engine = *run.engine;
    const int cycle[] = {2, 3, 2, 1};  // world list, level list, world list, home
    constexpr int kFramesPerChange = 60;
    std::vector<double> frames;
    auto change = [&](int index) {
        common::CUtils::LoadScene(engine, index, true);
        for (int i = 0; i < kFramesPerChange; ++i) frames.push_back(cpuFrameMs(engine));
    };
    // Every scene once, so their pictures are rasterised before the timing.
    for (int index : cycle) change(index);
    frames.clear();
    size_t n = 0;
    for (auto _ : state) change(cycle[n++ % std::size(cycle)]);
    std::sort(frames.begin(), frames.end());
    state.counters["median_frame_cpu_ms"] = frames[frames.size() / 2];
    state.counters["p99_frame_cpu_ms"] = frames[frames.size() * 99 / 100];
    state.counters["slowest_frame_cpu_ms"] = frames.back();
}
BENCHMARK(BM_BallFadedSceneChange)->Unit(benchmark::kMillisecond)->Iterations(20);

// The ball game's first shipped level, solved at once through the board's move handler, so
// the ball rolls and the stars fly: every frame changes and is drawn in full.
void BM_BallPlayRun(benchmark::State& state) {
    Running run;
    if (!run.open(state)) return;
    eng::Engine& engine = *run.engine;
    eng::PreferenceStore& prefs = *run.prefs;
    // Loads the level and lands the moves of an optimal solution; false when it cannot.
    auto solve = [&]() -> bool {
        ball::Prefs::currentMode(prefs, "Star");
        engine.loadSceneNow("BallPlay");
        // About as long as a quick player looks at a level before the first move.
        for (int i = 0; i < 90; ++i) engine.frame(1.0 / 60);
        ball::Board* board = ball::Board::instance.get();
        if (!board || !board->level) return false;
        const auto solution = puzzles::ball::Solve(board->model());
        if (!solution.solved() || solution.slides.empty()) return false;
        const int size = board->size;
        for (const puzzles::ball::Slide& slide : solution.slides) {
            const puzzles::ball::Offset d = puzzles::ball::StepOf(slide.toward);
            const eng::Vec3 from{float(slide.from % size), float(slide.from / size), 0};
            ball::Tile* tile = board->GetTile(from);
            if (!tile) return false;
            const eng::Vec3 to = from + eng::Vec3{float(d.dx), float(d.dy), 0};
            tile->gameObject().localPosition(tile->GetLocalPosition(to));
            board->OnMoveTileComplete(*tile, to);
        }
        return ball::MainController::instance && ball::MainController::instance->isComplete;
    };
    if (!solve()) {
        state.SkipWithError("no shipped ball level to solve");
        return;
    }
    // One whole run first: its pictures and effects are then cached, as for the other scenes.
    for (int i = 0; i < 600 && ball::Board::instance->moveBallIndex <
                                   static_cast<int>(ball::Board::instance->pathTiles.size());
         ++i)
        engine.frame(1.0 / 60);
    solve();
    double slowest = 0;
    for (auto _ : state) {
        ball::Board* board = ball::Board::instance.get();
        if (board->moveBallIndex >= static_cast<int>(board->pathTiles.size())) {
            state.PauseTiming();
            solve();
            state.ResumeTiming();
        }
        run.backend->invalidate();
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(1.0 / 60);
        slowest = std::max(slowest, std::chrono::duration<double, std::milli>(
                                        std::chrono::steady_clock::now() - t0)
                                        .count());
    }
    state.counters["slowest_ms"] = slowest;
}
BENCHMARK(BM_BallPlayRun)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace
