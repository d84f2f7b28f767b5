// Frames while a block or a ball tile is dragged in the desktop window, against the floor (the
// same screen's draw list copied by bare SDL2 calls), in turn frame by frame: the CPU time of
// this thread, the first frames of the first drag after the level opens included.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include "ball/board.h"
#include "ball/prefs.h"
#include "ball/tile.h"
#include "bench/desktop/running.h"
#include "bench/support/paired.h"
#include "block/block_obj.h"
#include "block/playing_manager.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"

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

// Frames of the game each paired with a floor draw: the CPU times of drag frames, and of the
// first frames of the first drag apart.
struct DragFrames {
    static constexpr int kDrags = 3, kSteps = 20, kSettle = 20, kFirstFrames = 3;
    std::vector<double> game, floorMs, ratio, firstRatio;

    void pair(eng::Engine& engine, bench::FloorDraw& floor, bool dragging, bool first) {
        const double g = bench::cpuFrameMs(engine);
        const double t0 = bench::threadCpuMs();
        floor.draw();
        const double f = bench::threadCpuMs() - t0;
        if (!dragging || f <= 0) return;
        game.push_back(g);
        floorMs.push_back(f);
        ratio.push_back(g / f);
        if (first) firstRatio.push_back(g / f);
    }

    // Drags from at(0) to at(reach) and back, kDrags times, a frame per pointer step; the
    // pointer comes over the piece first, as a mouse does.
    void drag(eng::Engine& engine, bench::FloorDraw& floor,
              const std::function<eng::Vec2(float)>& at, float reach) {
        mouse(SDL_MOUSEMOTION, at(0));
        pair(engine, floor, false, false);
        for (int d = 0; d < kDrags; ++d) {
            mouse(SDL_MOUSEBUTTONDOWN, at(0));
            int frame = 0;
            pair(engine, floor, true, d == 0 && frame++ < kFirstFrames);
            for (int i = 1; i <= 2 * kSteps; ++i) {
                const float t = static_cast<float>(i <= kSteps ? i : 2 * kSteps - i) / kSteps;
                mouse(SDL_MOUSEMOTION, at(reach * t));
                pair(engine, floor, true, d == 0 && frame++ < kFirstFrames);
            }
            mouse(SDL_MOUSEBUTTONUP, at(0));
            pair(engine, floor, true, false);
            for (int i = 0; i < kSettle; ++i) pair(engine, floor, false, false);
        }
    }

    void report(benchmark::State& state) const {
        state.counters["now_ms"] = bench::Median(game);
        state.counters["floor_ms"] = bench::Median(floorMs);
        state.counters["ratio"] = bench::Median(ratio);
        state.counters["first_frames_ratio_max"] =
            firstRatio.empty() ? 0 : *std::max_element(firstRatio.begin(), firstRatio.end());
        state.counters["first_frames_ratio"] = bench::Median(firstRatio);
        state.counters["slowest_ratio"] =
            ratio.empty() ? 0 : *std::max_element(ratio.begin(), ratio.end());
    }
};

// Where the pointer stands at each share of the drag's reach, in screen pixels (y down).
struct DragPath {
    std::function<eng::Vec2(float)> at;
    float reach = 0;
};

// Each iteration opens the game in a new window (as a player does); `ready` brings it to the
// piece to drag and says where to drag it (nothing when the scene lacks it), then the frames of
// the drag are paired with the floor.
template <class Ready>
void dragEachRun(benchmark::State& state, const char* missing, Ready ready) {
    DragFrames frames;
    for (auto _ : state) {
        bench::Running run;
        run.soundAfterFirstFrame = true;
        if (!run.open(state)) return;
        const std::optional<DragPath> path = ready(*run.engine, run);
        if (!path) {
            state.SkipWithError(missing);
            return;
        }
        const auto floor = bench::openFloor(state, run);
        if (!floor) return;
        frames.drag(*run.engine, *floor, path->at, path->reach);
    }
    frames.report(state);
}

// The block game's first level: once input is let in after the pieces' arrival, the first
// block is dragged most of a cell along its row and back.
void BM_BlockDragVsFloor(benchmark::State& state) {
    dragEachRun(
        state, "no level on the game screen",
        [](eng::Engine& engine, bench::Running& run) -> std::optional<DragPath> {
            engine.loadSceneNow("Game");
            bench::playFirstLevel(engine);
            block::PlayingManager* pm = block::PlayingManager::instance.get();
            // Until the pieces have arrived and input is let in, and half a second more.
            for (int i = 0; i < 600 && pm && !pm->isMoveBeginGame; ++i) engine.frame(1.0 / 60);
            for (int i = 0; i < 30; ++i) engine.frame(1.0 / 60);
            eng::Camera* camera = eng::Renderer::mainCamera(engine);
            if (!pm || !pm->isMoveBeginGame || !camera || pm->blockObjsInGame.empty() ||
                !pm->blockContainer)
                return std::nullopt;
            const eng::ScreenInfo screen = run.backend->screen();
            const eng::Vec3 cell = pm->blockObjsInGame.front()->gameObject().localPosition();
            return DragPath{[=](float dx) {
                                const eng::Vec3 world =
                                    pm->blockContainer->transformPoint(cell + eng::Vec3{dx, 0, 0});
                                const eng::Vec2 up = camera->worldToScreen(world, screen);
                                return eng::Vec2{up.x, static_cast<float>(screen.height) - up.y};
                            },
                            0.9f};
        });
}
BENCHMARK(BM_BlockDragVsFloor)->Unit(benchmark::kMillisecond)->Iterations(7);

// The ball game's first level: a tile beside the empty cell is drawn a little toward it (less
// than the share that completes a slide) and let go, so it springs back.
void BM_BallTileDragVsFloor(benchmark::State& state) {
    dragEachRun(
        state, "no movable tile on the ball board",
        [](eng::Engine& engine, bench::Running& run) -> std::optional<DragPath> {
            ball::Prefs::currentMode(*run.prefs, "Star");
            engine.loadSceneNow("BallPlay");
            for (int i = 0; i < 60; ++i) engine.frame(1.0 / 60);
            ball::Board* board = ball::Board::instance.get();
            ball::Tile* tile = nullptr;
            eng::Vec3 step;
            if (board)
                for (auto& [cell, ref] : board->tiles)
                    for (eng::Vec3 s : {eng::Vec3{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}})
                        if (!tile && ref && ref->CanMove(s)) tile = ref.get(), step = s;
            const auto* canvas = board ? board->gameObject().getInParent<eng::Canvas>() : nullptr;
            if (!tile || !canvas || !board->rt) return std::nullopt;
            const eng::ScreenInfo screen = run.backend->screen();
            const eng::Rect r = board->rt->canvasRect();
            const float f = canvas->scaleFactor(), cell = r.w / static_cast<float>(board->size) * f;
            // The tile's centre moved by share of a cell toward the gap, past the event
            // system's drag threshold once it moves at all.
            const eng::Vec3 from = tile->position;
            return DragPath{[=](float share) {
                                const float lead = share > 0 ? 12 : 0;
                                const float x = r.x * f + (from.x + 0.5f) * cell +
                                                step.x * (share * cell + lead);
                                const float y = r.y * f + (from.y + 0.5f) * cell +
                                                step.y * (share * cell + lead);
                                return eng::Vec2{x, static_cast<float>(screen.height) - y};
                            },
                            0.12f};
        });
}
BENCHMARK(BM_BallTileDragVsFloor)->Unit(benchmark::kMillisecond)->Iterations(7);

}  // namespace
