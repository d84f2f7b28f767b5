// Frame overhead and tween advance, headless.
#include <benchmark/benchmark.h>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"

namespace {

// Times two workloads on a headless engine: whole frames over a scene of spinning sprites, and the
// tween advance by itself. Each benchmark builds its own World, registers a scene under "S" and
// loads it before its loop, so creating the objects stays out of the measurement.
struct Spin : eng::Behaviour {
    void onUpdate() override { gameObject().localRotation(gameObject().localRotation() + 1); }
};

// Members are built in this order: prefs needs log, and engine needs the four above it, so engine
// stays last and is destroyed first.
struct World {
    eng::HeadlessBackend backend;
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, "assets"}};
};

void BM_EngineFrame(benchmark::State& state) {
    World w;
    const int n = static_cast<int>(state.range(0));
    w.engine.addScene("S", [n](eng::Scene& s) {
        s.create("camera").add<eng::Camera>();
        for (int i = 0; i < n; ++i) {
            std::string name = "o";
            name += std::to_string(i);
            auto& g = s.create(name);
            // Twenty objects to a row, 0.4 apart. The integer division picks the row before the
            // cast: i = 45 gives column 5, row 2, so x = -2 and y = -4.2.
            g.localPosition(
                {static_cast<float>(i % 20) * 0.4f - 4, static_cast<float>(i / 20) * 0.4f - 5, 0});
            g.add<Spin>();
            g.add<eng::SpriteRenderer>("block_h2", eng::Vec2{0.4f, 0.2f});
        }
    });
    w.engine.loadSceneNow("S");
    for (auto _ : state) w.engine.frame(1.0 / 60);
    state.counters["draws"] = static_cast<double>(w.backend.lastCommandCount());
}
BENCHMARK(BM_EngineFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_TweenAdvance(benchmark::State& state) {
    World w;
    std::vector<eng::GameObject*> objects;
    w.engine.addScene("S", [&](eng::Scene& s) {
        for (int i = 0; i < state.range(0); ++i) objects.push_back(&s.create("t"));
    });
    w.engine.loadSceneNow("S");
    eng::Time time;
    for (auto _ : state) {
        state.PauseTiming();
        // Tweens are started only when none are left, with the clock paused, so the timed span
        // holds the advance alone.
        if (w.engine.tweens().count() == 0)
            for (auto* g : objects) w.engine.tweens().moveTo(*g, {1000, 0, 0}, 1e6f);
        time.advance(1.0 / 60);
        state.ResumeTiming();
        w.engine.tweens().advance(time);
    }
}
BENCHMARK(BM_TweenAdvance)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
