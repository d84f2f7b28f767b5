// A real scene running in the desktop backend (offscreen driver, software renderer), for the
// desktop benchmarks.
#pragma once

#include <benchmark/benchmark.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "bench/desktop/floor_draw.h"
#include "block/game_manager.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/sdl/sdl_backend.h"
#include "engine/prefs/preference_store.h"
#include "menus/screen_manager.h"
#include "scenes/scene_list.h"

namespace bench {

// A scene running in the desktop backend, past its transitions with its caches filled.
struct Running {
    std::unique_ptr<eng::SdlBackend> backend;
    eng::Log log;
    eng::Settings settings;
    std::unique_ptr<eng::PreferenceStore> prefs;
    std::unique_ptr<eng::Engine> engine;
    std::filesystem::path assets = std::filesystem::path(PP_SOURCE_DIR) / "assets";

    // As the program runs: sound made ready on a helper thread once the first frames are out.
    bool soundAfterFirstFrame = false;

    // The window and an engine with every scene registered, no scene loaded yet.
    bool open(benchmark::State& state) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        eng::SdlOptions options;
        options.hidden = true;
        options.vsync = false;
        options.assets = assets;
        options.soundAfterFirstFrame = soundAfterFirstFrame;
        std::string why;
        backend = eng::SdlBackend::create(options, why);
        if (!backend) {
            state.SkipWithError(why.c_str());
            return false;
        }
        settings = eng::Settings::load(assets / "settings.json", log);
        prefs = std::make_unique<eng::PreferenceStore>(log);
        prefs->setInt("npa", 0);
        engine = std::make_unique<eng::Engine>(
            eng::Engine::Services{*backend, *prefs, log, settings, assets});
        scenes::registerScenes(*engine);
        return true;
    }

    bool start(benchmark::State& state, const char* scene,
               const std::function<void(eng::Engine&)>& prepare) {
        if (!open(state)) return false;
        engine->loadSceneNow(scene);
        if (prepare) prepare(*engine);
        for (int i = 0; i < 150; ++i) engine->frame(1.0 / 60);
        return true;
    }
};

// The floor's own window, of the running scene's size, prepared with the scene's last frame and
// drawn once; null (the benchmark skipped) when it cannot be opened.
inline std::unique_ptr<FloorDraw> openFloor(benchmark::State& state, const Running& run) {
    const eng::ScreenInfo screen = run.backend->screen();
    auto floor = std::make_unique<FloorDraw>(screen.width, screen.height, run.assets);
    if (!floor->prepare(run.backend->lastPresented())) {
        state.SkipWithError("cannot open the floor's window");
        return nullptr;
    }
    floor->draw();
    return floor;
}

// The first pack's first level on the game screen, as the level pages open it.
inline void playFirstLevel(eng::Engine& engine) {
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

// The CPU time of this thread so far, in milliseconds (what a busy machine's other work does
// not add to).
inline double threadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One frame; the CPU time of this thread it took.
inline double cpuFrameMs(eng::Engine& engine) {
    const double t0 = threadCpuMs();
    engine.frame(1.0 / 60);
    return threadCpuMs() - t0;
}

}  // namespace bench
