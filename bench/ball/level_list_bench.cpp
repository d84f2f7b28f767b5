// Frame cost of the ball game's level list on the headless backend: one frame while the list
// scrolls at a steady fling, against a frame of the same list standing still.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

#include "ball/prefs.h"
#include "common/protected_prefs.h"
#include "engine/ads/ad_service.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "scenes/ball/level_list_scene.h"

namespace {

constexpr double kStep = 1.0 / 60;

// The level list of a half-solved world on a phone-sized headless screen.
struct World {
    eng::HeadlessBackend backend{1080, 1920};
    eng::Log log;
    std::filesystem::path assets = std::filesystem::path(PP_SOURCE_DIR) / "assets";
    eng::Settings settings = eng::Settings::load(assets / "settings.json", log);
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, assets}};
    eng::RectTransform* content = nullptr;
    float end = 0;

    explicit World(int buttons) {
        common::CProtectedPrefs::useRijndael(true);
        ball::Prefs::currentMode(prefs, "Star");
        ball::Prefs::SetUnlockedLevel(prefs, "Star", 0, buttons / 2);
        for (int l = 0; l < buttons / 2; ++l) ball::Prefs::SetNumStar(prefs, 0, l, 1 + l % 3);
        eng::ads::AdService::of(engine).loadDelay(3600);
        engine.addScene("LevelList",
                        [buttons](eng::Scene& s) { scenes::buildLevelList(s, buttons); });
        engine.loadSceneNow("LevelList");
        step(60);
        content = engine.activeScene()->findObjectOfType<eng::ScrollRect>()->content();
        end = content->size().y - content->gameObject().parent()->rect()->size().y;
    }
    ~World() { common::CProtectedPrefs::useRijndael(false); }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            backend.advanceClock(kStep);
            engine.frame(kStep);
        }
    }
};

void BM_LevelListScroll(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    // A steady fling: 97 units a frame, turning round at the ends.
    float speed = 97;
    for (auto _ : state) {
        eng::Vec2 p = w.content->anchoredPosition();
        p.y += speed;
        if (p.y > w.end || p.y < 0) {
            speed = -speed;
            p.y = std::clamp(p.y, 0.f, w.end);
        }
        w.content->anchoredPosition(p);
        w.step(1);
    }
    state.counters["drawCommands"] = static_cast<double>(w.backend.lastCommandCount());
}
BENCHMARK(BM_LevelListScroll)->Arg(120)->Unit(benchmark::kMicrosecond);

// The reference: the same list, not moving.
void BM_LevelListStill(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)));
    for (auto _ : state) w.step(1);
    state.counters["drawCommands"] = static_cast<double>(w.backend.lastCommandCount());
}
BENCHMARK(BM_LevelListStill)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace
