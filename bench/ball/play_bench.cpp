// One frame of the ball game's play scene on a 6 by 6 board, headless: while a tile is dragged,
// and while the ball rolls with two stars in flight. Each also reports its time over an idle
// frame of the same scene measured just before (vs_idle), which the machine's load cancels out of.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "ball/board.h"
#include "ball/format/level_writer.h"
#include "ball/main_controller.h"
#include "ball/prefs.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "scenes/ball/play_scene.h"

namespace {

using Type = ball::TileKinds::Type;
using Path = ball::TileKinds::Path;

// The track runs along the bottom row and up the right column; the straight at (3, 1) slides
// down into the gap at (3, 0) to complete it. Stars at (1, 0) and (2, 0) lie on the track, one
// after the other, so both are in flight together for a while.
ball::Level BenchLevel() {
    ball::Level level;
    level.mode = ball::Level::LevelMode::Star;
    level.size = 6;
    const ball::TileP lr{Type::Normal, {Path::Left, Path::Right}, false};
    const ball::TileP ud{Type::Normal, {Path::Up, Path::Down}, false};
    const ball::TileP corner{Type::Normal, {Path::Down, Path::Right}, false};
    const ball::TileP fixed{Type::Fixed, {}, false};
    level.maps.assign(36, corner);
    auto at = [&](int x, int y) -> ball::TileP& {
        return level.maps[static_cast<size_t>(y * 6 + x)];
    };
    at(0, 0) = {Type::Start, {Path::Right}, false};
    for (int x = 1; x < 5; ++x) at(x, 0) = lr;
    at(1, 0).hasStar = true;
    at(3, 0) = {};
    at(5, 0) = {Type::Normal, {Path::Left, Path::Up}, false};
    for (int y = 1; y < 5; ++y) at(5, y) = ud;
    at(2, 0).hasStar = true;
    at(5, 5) = {Type::Goal, {Path::Down}, false};
    at(3, 1) = lr;
    at(0, 5).hasStar = true;
    at(2, 2) = fixed;
    at(2, 3) = fixed;
    at(1, 4) = ud;
    for (int x = 0; x < 6; ++x) level.hintPath.push_back({static_cast<float>(x), 0, 0});
    for (int y = 1; y < 6; ++y) level.hintPath.push_back({5, static_cast<float>(y), 0});
    return level;
}

struct PlayWorld {
    std::filesystem::path assets =
        std::filesystem::temp_directory_path() / ("ballplay_bench_" + std::to_string(getpid()));
    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    std::unique_ptr<eng::Engine> engine;

    PlayWorld() {
        std::filesystem::create_directories(assets / "levels/ball/World_0");
        std::ofstream(assets / "levels/ball/World_0/Level_0.json")
            << ball::WriteLevel(BenchLevel());
        engine = std::make_unique<eng::Engine>(
            eng::Engine::Services{backend, prefs, log, settings, assets});
        engine->addScene("BallPlay", [](eng::Scene& s) { scenes::buildBallPlay(s); });
        log.keepLines(1000);
    }
    ~PlayWorld() {
        engine.reset();
        std::error_code ignored;
        std::filesystem::remove_all(assets, ignored);
    }
    void start() {
        ball::Prefs::currentMode(prefs, "Star");
        engine->loadSceneNow("BallPlay");
        for (int i = 0; i < 10; ++i) frame();
    }
    void frame() {
        backend.advanceClock(1.0 / 60);
        engine->frame(1.0 / 60);
    }
    // Screen pixels (y down) of a point given in cells from the board's lower-left corner.
    eng::Vec2 cell(float x, float y) const {
        const ball::Board& b = *ball::Board::instance;
        const float f = b.gameObject().getInParent<eng::Canvas>()->scaleFactor();
        const eng::Rect r = b.rt->canvasRect();
        const float w = r.w / 6;
        return {(r.x + x * w) * f, static_cast<float>(backend.screen().height) - (r.y + y * w) * f};
    }
    double timedFrame() {
        const auto t0 = std::chrono::steady_clock::now();
        frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    // Seconds per frame over some idle frames.
    double idleFrame() {
        const auto t0 = std::chrono::steady_clock::now();
        constexpr int kFrames = 120;
        for (int i = 0; i < kFrames; ++i) frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
               kFrames;
    }
};

void BM_BallFrameDrag(benchmark::State& state) {
    PlayWorld w;
    w.start();
    const double idle = w.idleFrame();
    // The straight above the gap, dragged down and up within a fifth of a cell, never lifted.
    w.backend.press(w.cell(3.5f, 1.5f));
    w.frame();
    long i = 0;
    double spent = 0;
    for (auto _ : state) {
        const float phase = static_cast<float>(i++ % 60) / 30.f;
        const float down = (phase < 1 ? phase : 2 - phase) * 0.15f;
        w.backend.move(w.cell(3.5f, 1.5f - down) + eng::Vec2{0, 15});
        spent += w.timedFrame();
    }
    const ball::Tile* t = ball::Board::instance->GetTile({3, 1, 0});
    state.counters["dragging"] = t && t->dragging ? 1 : 0;
    state.counters["vs_idle"] = i ? spent / static_cast<double>(i) / idle : 0;
}
BENCHMARK(BM_BallFrameDrag)->Unit(benchmark::kMicrosecond);

void BM_BallFrameRun(benchmark::State& state) {
    PlayWorld w;
    w.start();
    const double idle = w.idleFrame();
    auto solve = [&] {
        w.start();
        w.backend.press(w.cell(3.5f, 1.5f));
        w.frame();
        for (int k = 1; k <= 4; ++k) {
            w.backend.move(w.cell(3.5f, 1.5f - 0.15f * static_cast<float>(k)));
            w.frame();
        }
        w.backend.release(w.cell(3.5f, 0.8f));
        // Until the second star has left its tile.
        for (int k = 0; k < 600 && ball::Board::instance->flyingStars.size() < 2; ++k) w.frame();
        if (ball::Board::instance->flyingStars.size() < 2) throw std::runtime_error("no stars fly");
    };
    solve();
    long frames = 0, flying = 0;
    double spent = 0;
    for (auto _ : state) {
        if (ball::Board::instance->flyingStars.size() < 2) {
            state.PauseTiming();
            solve();
            state.ResumeTiming();
        }
        flying += static_cast<long>(ball::Board::instance->flyingStars.size());
        spent += w.timedFrame();
        ++frames;
    }
    // Stars in flight at the frames measured (2 when every frame had both).
    state.counters["stars_flying"] = frames ? static_cast<double>(flying) / frames : 0;
    state.counters["vs_idle"] = frames ? spent / static_cast<double>(frames) / idle : 0;
}
BENCHMARK(BM_BallFrameRun)->Unit(benchmark::kMicrosecond);

}  // namespace
