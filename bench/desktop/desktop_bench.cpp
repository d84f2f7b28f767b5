// Steady frames of real scenes in the desktop window (offscreen driver, software renderer).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>

#include "block/game_manager.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/preference_store.h"
#include "menus/screen_manager.h"
#include "scenes/scene_list.h"

namespace {

// Frames of one scene: mean CPU time per frame, and the slowest frame seen after warm-up.
void runScene(benchmark::State& state, const char* scene, bool redrawEveryFrame,
              const std::function<void(eng::Engine&)>& prepare = {}) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    eng::SdlOptions options;
    options.hidden = true;
    options.vsync = false;
    options.assets = std::filesystem::path(PP_SOURCE_DIR) / "assets";
    std::string why;
    auto backend = eng::SdlBackend::create(options, why);
    if (!backend) {
        state.SkipWithError(why.c_str());
        return;
    }
    eng::Log log;
    const auto settings = eng::Settings::load(options.assets / "settings.json", log);
    eng::PreferenceStore prefs(log);
    prefs.setInt("npa", 0);
    eng::Engine engine({*backend, prefs, log, settings, options.assets});
    scenes::registerScenes(engine);
    engine.loadSceneNow(scene);
    if (prepare) prepare(engine);
    for (int i = 0; i < 150; ++i) engine.frame(1.0 / 60);  // transitions over, caches filled
    double slowest = 0;
    for (auto _ : state) {
        if (redrawEveryFrame) backend->invalidate();
        const auto t0 = std::chrono::steady_clock::now();
        engine.frame(1.0 / 60);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        slowest = std::max(slowest, ms);
    }
    state.counters["slowest_ms"] = slowest;
}

// The first pack's first level on the game screen, as the level pages open it.
void playFirstLevel(eng::Engine& engine) {
    block::GameManager* gm = block::GameManager::instance.get();
    if (!gm || gm->AllLevels[0].empty()) return;
    gm->SelectedGameMode(0);
    block::GameManager::GAME_MODE(gm->gameModeInfors.front().nameGameMode);
    block::LevelBlock& level = gm->AllLevels[0].front();
    level.Load(engine.log());
    gm->CurrentLevel = &level;
    gm->PlayGame();
    if (menus::ScreenManager* screens = menus::ScreenManager::Instance(engine))
        screens->Show("game");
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

}  // namespace
