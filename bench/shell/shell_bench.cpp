// The cost of a dialog shown and closed through its animations in the start scene, against
// the same number of frames with no dialog, measured in the same run.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "common/c_utils.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "scenes/scene_list.h"
#include "shell/dialogs/dialog_controller.h"

namespace {

constexpr double kStep = 1.0 / 60;

struct World {
    eng::HeadlessBackend backend{1080, 1920};
    eng::Log log;
    std::filesystem::path assets = std::filesystem::path(PP_SOURCE_DIR) / "assets";
    eng::Settings settings = eng::Settings::load(assets / "settings.json", log);
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, assets}};

    World() {
        prefs.setInt("npa", 0);
        scenes::registerScenes(engine);
        engine.loadSceneNow("Selectgame");
        frames(10);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            backend.advanceClock(kStep);
            engine.frame(kStep);
        }
    }
};

// Frames until the show animation rests, then until the closed dialog is gone.
constexpr int kShowFrames = 20;
constexpr int kHideFrames = 14;

void BM_DialogShowClose(benchmark::State& state) {
    World w;
    using Clock = std::chrono::steady_clock;
    const auto idleStart = Clock::now();
    constexpr int kReferenceCycles = 20;
    w.frames((kShowFrames + kHideFrames) * kReferenceCycles);
    const double idleCycle =
        std::chrono::duration<double>(Clock::now() - idleStart).count() / kReferenceCycles;

    shell::DialogController& manager = *shell::DialogController::instance;
    double total = 0;
    int64_t cycles = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        manager.ShowDialog(shell::DialogType::Settings);
        w.frames(kShowFrames);
        manager.CloseCurrentDialog();
        w.frames(kHideFrames);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        ++cycles;
        if (manager.IsDialogShowing()) state.SkipWithError("the dialog did not close");
    }
    state.counters["framesPerCycle"] = kShowFrames + kHideFrames;
    if (cycles > 0 && idleCycle > 0) state.counters["vsIdleFrames"] = total / cycles / idleCycle;
}
BENCHMARK(BM_DialogShowClose)->Unit(benchmark::kMicrosecond);

// A faded change from the start scene to the world list and back: the whole change, and the
// longest single frame of it (the one that builds the new scene).
void BM_FadedSceneChange(benchmark::State& state) {
    World w;
    using Clock = std::chrono::steady_clock;
    const int select = w.engine.sceneIndex("Selectgame");
    double longest = 0;
    for (auto _ : state) {
        for (int target : {2, select}) {
            common::CUtils::LoadScene(w.engine, target, true);
            for (int i = 0; i < 48; ++i) {
                const auto start = Clock::now();
                w.frames(1);
                longest =
                    std::max(longest, std::chrono::duration<double>(Clock::now() - start).count());
            }
            if (w.engine.activeScene()->buildIndex() != target)
                state.SkipWithError("the faded change did not arrive");
        }
    }
    state.counters["longestFrameUs"] = longest * 1e6;
}
BENCHMARK(BM_FadedSceneChange)->Unit(benchmark::kMicrosecond);

}  // namespace
