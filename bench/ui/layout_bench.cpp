// The layout pass on interface trees: a plain tree (the pass finds no groups) and a level list
// of buttons in a grid inside a scroll view, as whole frames and as the pass alone.
#include <benchmark/benchmark.h>

#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"

namespace {

// Builds a canvas with a scroll view of n buttons and times it as whole engine frames or as direct
// layout calls. Both benchmarks go through build(), which loads the scene and leaves the canvas in
// World, where the direct calls pick it up. The second benchmark argument chooses the tree: 0 is
// plain, 1 adds the grid and the fitter.
struct World {
    eng::HeadlessBackend backend{1080, 1920};
    eng::Log log;
    eng::Settings settings;
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, "assets"}};
    eng::Canvas* canvas = nullptr;
};

// The RectTransform is added here, so callers can use rect() on the result at once.
eng::GameObject& element(eng::Scene& s, eng::GameObject& parent, eng::Vec2 size) {
    auto& g = s.create("e", &parent);
    g.add<eng::RectTransform>().place({}, size);
    return g;
}

// n buttons, each with a picture and a label; in a grid when asked.
void build(World& w, int n, bool grid) {
    // n and grid are copied into the callback, but w is held by reference because canvas is
    // written back through it.
    w.engine.addScene("S", [&w, n, grid](eng::Scene& s) {
        auto& c = s.create("canvas");
        c.add<eng::RectTransform>();
        w.canvas = &c.add<eng::Canvas>();
        auto& view = element(s, c, {1000, 1600});
        view.add<eng::Image>();
        view.add<eng::RectMask>();
        auto& content = element(s, view, {1000, 100});
        // Anchors and pivot both sit on the top edge, so a change of height extends the content
        // downwards.
        content.rect()->anchors({0, 1}, {1, 1});
        content.rect()->pivot({0.5f, 1});
        // Without the grid the buttons all keep the same place from element() and overlap; only
        // the object count matters there.
        if (grid) {
            auto& g = content.add<eng::GridLayoutGroup>();
            // Cells repeat every 200 units, so five in a line span 5 * 180 + 4 * 20 = 980.
            g.cellSize({180, 180});
            g.spacing({20, 20});
            content.add<eng::ContentSizeFitter>().verticalFit(
                eng::ContentSizeFitter::FitMode::PreferredSize);
        }
        view.add<eng::ScrollRect>().content(content.rect());
        for (int i = 0; i < n; ++i) {
            auto& b = element(s, content, {180, 180});
            b.add<eng::Image>();
            b.add<eng::Button>();
            element(s, b, {180, 60}).add<eng::Text>(std::to_string(i + 1));
        }
    });
    w.engine.loadSceneNow("S");
}

void BM_Frame(benchmark::State& state) {
    World w;
    build(w, static_cast<int>(state.range(0)), state.range(1) != 0);
    for (auto _ : state) w.engine.frame(1.0 / 60);
}
BENCHMARK(BM_Frame)->Args({120, 0})->Args({120, 1})->Unit(benchmark::kMicrosecond);

void BM_LayoutPass(benchmark::State& state) {
    World w;
    build(w, static_cast<int>(state.range(0)), state.range(1) != 0);
    // One untimed frame takes the first-time work on the new tree, so the loop measures repeated
    // passes.
    w.engine.frame(1.0 / 60);
    for (auto _ : state) eng::LayoutRebuilder::layoutCanvas(*w.canvas, 1080, 1920);
}
BENCHMARK(BM_LayoutPass)->Args({120, 0})->Args({120, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
