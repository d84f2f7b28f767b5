// Frames while a block is dragged on the block game's screen in the desktop window, against the
// floor (the same screen's draw list copied by bare SDL2 calls), in turn frame by frame: the CPU
// time of this thread, the first frames of the first drag after the level opens included.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/desktop/running.h"
#include "bench/support/paired.h"
#include "block/block_obj.h"
#include "block/playing_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace {

// The mouse as SDL reports it, read by the next frame.
void mouse(Uint32 type, eng::Vec2 at) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = static_cast<Sint32>(at.x);
        e.motion.y = static_cast<Sint32>(at.y);
        e.motion.state = SDL_GetMouseState(nullptr, nullptr);
    } else {
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<Sint32>(at.x);
        e.button.y = static_cast<Sint32>(at.y);
    }
    SDL_PushEvent(&e);
}

// Each iteration opens the level in a new window (as a player does), waits until input is let in
// after the pieces' arrival, then drags
// the first block most of a cell along its row and back, three times, a frame per pointer step.
void BM_BlockDragVsFloor(benchmark::State& state) {
    constexpr int kDrags = 3, kSteps = 20, kSettle = 20, kFirstFrames = 3;
    std::vector<double> game, floorMs, ratio, firstRatio;
    for (auto _ : state) {
        bench::Running run;
        run.soundAfterFirstFrame = true;
        if (!run.open(state)) return;
        eng::Engine& engine = *run.engine;
        engine.loadSceneNow("Game");
        bench::playFirstLevel(engine);
        block::PlayingManager* pm = block::PlayingManager::instance.get();
        // Until the pieces have arrived and input is let in, and half a second more.
        for (int i = 0; i < 600 && pm && !pm->isMoveBeginGame; ++i) engine.frame(1.0 / 60);
        for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
        eng::Camera* camera = eng::Renderer::mainCamera(engine);
        if (!pm || !pm->isMoveBeginGame || !camera || pm->blockObjsInGame.empty() ||
            !pm->blockContainer) {
            state.SkipWithError("no level on the game screen");
            return;
        }
        const auto floor = bench::openFloor(state, run);
        if (!floor) return;
        const eng::ScreenInfo screen = run.backend->screen();
        const eng::Vec3 cell = pm->blockObjsInGame.front()->gameObject().localPosition();
        auto at = [&](float dx) {
            const eng::Vec3 world = pm->blockContainer->transformPoint(cell + eng::Vec3{dx, 0, 0});
            const eng::Vec2 up = camera->worldToScreen(world, screen);
            return eng::Vec2{up.x, static_cast<float>(screen.height) - up.y};
        };
        // One frame of the game, then the floor's; the pair's times kept for drag frames.
        auto pair = [&](bool dragging, bool first) {
            const double g = bench::cpuFrameMs(engine);
            const double t0 = bench::threadCpuMs();
            floor->draw();
            const double f = bench::threadCpuMs() - t0;
            if (!dragging || f <= 0) return;
            game.push_back(g);
            floorMs.push_back(f);
            ratio.push_back(g / f);
            if (first) firstRatio.push_back(g / f);
        };
        // The pointer comes over the block first, as a mouse does.
        mouse(SDL_MOUSEMOTION, at(0));
        pair(false, false);
        for (int d = 0; d < kDrags; ++d) {
            mouse(SDL_MOUSEBUTTONDOWN, at(0));
            int frame = 0;
            pair(true, d == 0 && frame++ < kFirstFrames);
            for (int i = 1; i <= 2 * kSteps; ++i) {
                const float t = static_cast<float>(i <= kSteps ? i : 2 * kSteps - i) / kSteps;
                mouse(SDL_MOUSEMOTION, at(0.9f * t));
                pair(true, d == 0 && frame++ < kFirstFrames);
            }
            mouse(SDL_MOUSEBUTTONUP, at(0));
            pair(true, false);
            for (int i = 0; i < kSettle; ++i) pair(false, false);
        }
    }
    state.counters["now_ms"] = bench::Median(game);
    state.counters["floor_ms"] = bench::Median(floorMs);
    state.counters["ratio"] = bench::Median(ratio);
    state.counters["first_frames_ratio_max"] =
        firstRatio.empty() ? 0 : *std::max_element(firstRatio.begin(), firstRatio.end());
    state.counters["first_frames_ratio"] = bench::Median(firstRatio);
    state.counters["slowest_ratio"] =
        ratio.empty() ? 0 : *std::max_element(ratio.begin(), ratio.end());
}
BENCHMARK(BM_BlockDragVsFloor)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
