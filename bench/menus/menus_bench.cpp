// Frame costs of the pack list and the level pages in the Game scene on the headless backend:
// one frame of scrolling the pack list over many packs, and one page swipe with its rebinding.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "block/game_manager.h"
#include "engine/config/settings.h"
#include "engine/core/engine.h"
#include "engine/platform/headless/headless_backend.h"
#include "engine/prefs/preference_store.h"
#include "menus/level_screen.h"
#include "menus/pack_screen.h"
#include "menus/screen_manager.h"
#include "scenes/block/game_scene.h"
#include "scenes/block/level_screen_builder.h"
#include "scenes/block/pack_screen_builder.h"

namespace {

constexpr double kStep = 1.0 / 60;

const std::string kLayout = R"({"private_ad":[{"blockMain":true,"x":0,"y":3,"width":2,"height":1},)"
                            R"({"blockMain":false,"x":2,"y":2,"width":1,"height":2},)"
                            R"({"blockMain":false,"x":3,"y":0,"width":3,"height":1},)"
                            R"({"blockMain":false,"x":4,"y":3,"width":1,"height":3},)"
                            R"({"blockMain":false,"x":0,"y":4,"width":2,"height":1},)"
                            R"({"blockMain":false,"x":0,"y":0,"width":0,"height":0}]})";
const std::string kHints =
    R"({"private_ad":[{"blockIndex":1,"numberMove":-2},{"blockIndex":0,"numberMove":4}]})";

std::vector<block::GameModeInfor> packs(int count, int levels) {
    std::vector<block::GameModeInfor> out;
    for (int p = 0; p < count; ++p) {
        block::GameModeInfor pack;
        pack.nameGameMode = "Pack" + std::to_string(p);
        pack.idGameMode = p;
        pack.starRequest = 0;
        pack.datas.assign(static_cast<size_t>(levels), kLayout);
        pack.hintsData.assign(static_cast<size_t>(levels), kHints);
        out.push_back(std::move(pack));
    }
    return out;
}

// The Game scene with the two screens added, on a phone-sized headless screen.
struct World {
    eng::HeadlessBackend backend{1080, 1920};
    eng::Log log;
    std::filesystem::path assets = std::filesystem::path(PP_SOURCE_DIR) / "assets";
    eng::Settings settings = eng::Settings::load(assets / "settings.json", log);
    eng::PreferenceStore prefs{log};
    eng::Engine engine{{backend, prefs, log, settings, assets}};
    menus::PackScreen* packScreen = nullptr;
    menus::LevelScreen* levelScreen = nullptr;

    World(int packCount, int levels) {
        auto content = packs(packCount, levels);
        engine.addScene("Game", [this, content](eng::Scene& s) {
            scenes::buildGame(s, content);
            packScreen = s.findObjectOfType<menus::PackScreen>(true);
            levelScreen = s.findObjectOfType<menus::LevelScreen>(true);
        });
        engine.loadSceneNow("Game");
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            backend.advanceClock(kStep);
            engine.frame(kStep);
        }
    }
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(engine); }
};

void BM_PackListScroll(benchmark::State& state) {
    World w(static_cast<int>(state.range(0)), 3);
    w.screens().Show("packs");
    w.step(40);
    auto& list = *w.packScreen->expandableListHandler;
    eng::RectTransform& content = *list.listContainer;
    const float end = content.size().y - list.listScrollRect->viewport()->rect().h;
    // A steady fling: 97 units a frame, turning round at the ends.
    float speed = 97;
    int maxCards = 0;
    const float pitch = list.ListItemSize().y + 30;
    const int rowsLimit = static_cast<int>(list.listScrollRect->viewport()->rect().h / pitch) + 2;
    for (auto _ : state) {
        eng::Vec2 p = content.anchoredPosition();
        p.y += speed;
        if (p.y > end || p.y < 0) {
            speed = -speed;
            p.y = std::clamp(p.y, 0.f, end);
        }
        content.anchoredPosition(p);
        w.step(1);
        state.PauseTiming();
        int cards = 0;
        for (int32_t i = list.topItemIndex; i <= list.bottomItemIndex; ++i)
            cards += list.ItemAt(i) ? 1 : 0;
        maxCards = std::max(maxCards, cards);
        state.ResumeTiming();
    }
    state.counters["maxLiveCards"] = maxCards;
    state.counters["rowsLimit"] = rowsLimit;
    state.counters["cardObjects"] = static_cast<double>(list.listItemPool.poolObjects.size());
    if (maxCards > rowsLimit) state.SkipWithError("more live cards than visible rows + 2");
}
BENCHMARK(BM_PackListScroll)->Arg(1000)->Unit(benchmark::kMicrosecond);

// A fast swipe across a pack of 10 pages, back and forth: the timed part is the frame in which
// the drag ends (the glide starts and one page of 9 tiles is rebound) plus the frame that draws
// those 9 miniatures.
void BM_LevelPageSwipe(benchmark::State& state) {
    World w(3, 90);
    w.prefs.setInt("PackListItemPack00", 1);
    block::GameManager& gm = *block::GameManager::instance;
    block::GameManager::GAME_MODE("Pack0");
    gm.SelectedGameMode(0);
    w.screens().Show("levels");
    w.step(40);
    menus::ScrollSnapRect& snap = *w.levelScreen->scrollSnapRects[0];
    // Tiles whose miniature is not drawn yet.
    auto undrawn = [&w] {
        int n = 0;
        for (auto& page : w.levelScreen->levelPageContainers[0].pages)
            for (auto& tile : page->levelListItems) n += tile->blockObjsInLevel.empty() ? 1 : 0;
        return n;
    };
    int waiting = 0, left = 0;
    const eng::Vec2 centre{540, 960};
    int direction = -1;  // to the left: the next page
    for (auto _ : state) {
        state.PauseTiming();
        if (snap.GetCurrentPage() == snap.GetTotalPage() - 1) direction = 1;
        if (snap.GetCurrentPage() == 0) direction = -1;
        const float dx = 300.f * static_cast<float>(direction);
        w.backend.press(centre);
        w.step(1);
        for (int i = 1; i <= 4; ++i) {
            w.backend.move({centre.x + dx * static_cast<float>(i) / 4, centre.y});
            w.step(1);
        }
        w.backend.release({centre.x + dx, centre.y});
        state.ResumeTiming();
        w.step(1);  // the drag ends: glide starts, one page rebinds
        state.PauseTiming();
        w.step(1);
        waiting = std::max(waiting, undrawn());
        state.ResumeTiming();
        w.step(1);  // 0.02 s later: the rebound page draws its miniatures
        state.PauseTiming();
        left = std::max(left, undrawn());
        w.step(30);  // let the glide settle
        state.ResumeTiming();
    }
    state.counters["pages"] = snap.GetTotalPage();
    state.counters["reboundTiles"] = waiting;
    // From the second swipe on, every swipe rebinds a page (the first leaves the first page's
    // three slots as they are).
    if (state.iterations() > 2 && (waiting != 9 || left != 0))
        state.SkipWithError("the timed frames missed the rebinding");
}
BENCHMARK(BM_LevelPageSwipe)->Unit(benchmark::kMicrosecond);

}  // namespace
