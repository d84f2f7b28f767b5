// The level editor's scramble move on the hardest shipped level: the slide's bookkeeping with the
// solver's optimum recomputed, as a ratio to an idle frame of the same scene measured just
// before (vs_idle), which the machine's load cancels out of.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "ball/board_editor.h"
#include "ball/level_editor_controller.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "scenes/ball/editor_scene.h"

namespace {

// Times the editor's handling of a finished slide against an idle frame. EditorWorld runs the
// editor scene headless, and it must be built first, because the benchmark dereferences the
// controller and board instances right after. The benchmark then loads a level through the panel,
// picks a tile that can slide, times idle frames and reports each move's cost relative to them.
struct EditorWorld {
    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    // Declared last, so it is destroyed first, while the services it was built from still exist.
    std::unique_ptr<eng::Engine> engine;

    EditorWorld() {
        engine = std::make_unique<eng::Engine>(eng::Engine::Services{
            backend, prefs, log, settings, std::filesystem::path(PP_SOURCE_DIR) / "assets"});
        engine->addScene("Editor", scenes::buildBallEditor);
        log.keepLines(1000);
        engine->loadSceneNow("Editor");
        for (int i = 0; i < 5; ++i) frame();
    }
    // The backend's clock and the engine's step advance by the same 1/60 s, so simulated time does
    // not depend on how long a frame really takes.
    void frame() {
        backend.advanceClock(1.0 / 60);
        engine->frame(1.0 / 60);
    }
    // Mean wall-clock seconds per frame over 120 frames, which are two simulated seconds.
    double idleFrame() {
        const auto t0 = std::chrono::steady_clock::now();
        constexpr int kFrames = 120;
        for (int i = 0; i < kFrames; ++i) frame();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() /
               kFrames;
    }
};

void BM_EditorScrambleMove(benchmark::State& state) {
    EditorWorld w;
    ball::LevelEditorController& panel = *ball::LevelEditorController::instance;
    ball::BoardEditor& ed = *ball::BoardEditor::instance;
    panel.worldIndex = 4;
    panel.levelIndex = 119;
    panel.UpdateLoadLevelText();
    if (!panel.level) {
        state.SkipWithError("World_4/Level_119 is missing");
        return;
    }
    panel.OnLoadClick();
    w.frame();
    // A Normal tile beside an empty cell, slid there and back.
    ball::Tile* mover = nullptr;
    eng::Vec3 from, to;
    for (auto& [key, ref] : ed.tiles) {
        ball::Tile* t = ref.get();
        if (!t || !t->p || t->p->type != ball::Tile::Type::Normal) continue;
        for (auto side : {ball::Tile::Path::Up, ball::Tile::Path::Down, ball::Tile::Path::Left,
                          ball::Tile::Path::Right}) {
            const eng::Vec3 step = ball::BoardEditor::GetPathVector(side);
            // The first match is kept: once mover is set, the remaining tiles and sides change
            // nothing.
            if (!mover && ed.CanMove(*t, side)) {
                mover = t;
                from = t->position;
                to = t->position + step;
            }
        }
    }
    if (!mover) {
        state.SkipWithError("no tile can slide");
        return;
    }
    const double idle = w.idleFrame();
    long moves = 0;
    double spent = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        // Even calls finish at the empty cell and odd ones back at the start, so the tile
        // alternates between two cells however many iterations run.
        ed.OnMoveTileComplete(*mover, moves % 2 == 0 ? to : from);
        spent += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++moves;
    }
    state.counters["optimal"] = ed.optimalMoves;
    // For example, 0.5 s over 100 moves is 5 ms a move; with an idle frame of 0.5 ms the ratio is
    // 10. Without moves it is 0, which avoids dividing by zero.
    state.counters["vs_idle"] = moves ? spent / static_cast<double>(moves) / idle : 0;
}
BENCHMARK(BM_EditorScrambleMove)->Unit(benchmark::kMillisecond);

}  // namespace
