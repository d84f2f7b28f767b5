// The notch and the home indicator on every scene: the edge controls of the game selection and of
// each block screen lie inside the safe area, and the banner strip sits above the bottom inset,
// in portrait and in landscape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ui/sideways_places.h"
#include "engine/ads/ad_service.h"
#include "engine/ui/canvas.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "scenes/block/game_scene.h"
#include "scenes/scene_list.h"
#include "scenes/select_game_scene.h"
#include "tests/support/harness.h"

namespace {

struct Phone {
    const char* name;
    int w, h;
    eng::Rect safe;  // pixels, y up
};

// A phone of 390 by 844 points at three pixels a point: a 47-point notch and a 34-point home
// indicator in portrait; turned, the notch on the left and the indicator along the bottom.
const Phone kPhones[] = {
    {"portrait", 1170, 2532, {0, 102, 1170, 2532 - 141 - 102}},
    {"landscape", 2532, 1170, {141, 63, 2532 - 282, 1170 - 63}},
};

// An element's box in screen pixels, y up.
eng::Rect box(eng::GameObject& g) {
    const eng::Rect c = g.rect()->canvasRect();
    const float s = g.getInParent<eng::Canvas>()->scaleFactor();
    return {c.x * s, c.y * s, c.w * s, c.h * s};
}

struct SafeRun {
    explicit SafeRun(const Phone& p) : phone(p), h(p.w, p.h) {
        h.backend.safeArea(p.safe);
        auto& ads = eng::ads::AdService::of(*h.engine);
        ads.loadDelay(0.2f);
        ads.fill(eng::ads::AdService::Fill::Always);
    }
    void expectInside(const std::string& where, eng::GameObject& within,
                      const std::vector<std::string>& names) {
        for (const std::string& name : names) {
            eng::GameObject* g = within.find(name);
            ASSERT_NE(g, nullptr) << where << ": no " << name;
            const eng::Rect b = box(*g);
            const eng::Rect& s = phone.safe;
            EXPECT_LE(b.y + b.h, s.y + s.h + 0.5f)
                << where << ": " << name << " under the top inset";
            EXPECT_GE(b.x, s.x - 0.5f) << where << ": " << name << " under the left inset";
            EXPECT_LE(b.x + b.w, s.x + s.w + 0.5f)
                << where << ": " << name << " under the right inset";
        }
    }
    void expectBannerAboveTheBottomInset(const std::string& where) {
        eng::GameObject* banner = h.engine->keptScene().find("AdBanner");
        ASSERT_TRUE(banner && banner->activeInHierarchy()) << where << ": no banner";
        const eng::Rect strip = box(*banner->find("Strip"));
        EXPECT_GE(strip.y, phone.safe.y - 0.5f)
            << where << ": the banner lies under the bottom inset";
    }
    eng::GameObject& screen(const std::string& id) { return h.object("Screen_" + id); }
    Phone phone;
    test::Harness h;
};

TEST(SafeAreaScenes, GameSelectionKeepsItsTitleAndGearInsideTheSafeArea) {
    for (const Phone& p : kPhones) {
        SCOPED_TRACE(p.name);
        SafeRun run(p);
        run.h.load("Selectgame", scenes::buildSelectGame);
        run.h.advance(0.5f);
        run.expectInside("selection", run.h.object("Canvas"), {"SettingsButton", "Title"});
    }
}

TEST(SafeAreaScenes, EveryBlockScreenKeepsItsTopControlsAndTheBannerInsideTheSafeArea) {
    const std::vector<std::string> bar = {"BackButton", "Title", "StarBalance"};
    for (const Phone& p : kPhones) {
        SCOPED_TRACE(p.name);
        SafeRun run(p);
        test::Harness& h = run.h;
        h.load("Game", [](eng::Scene& s) { scenes::buildGame(s); });
        h.advance(1);
        run.expectInside("main", run.screen("main"), {"Back", "SettingsButton"});
        run.expectBannerAboveTheBottomInset("main");
        h.click(h.object("PlayButton"));
        h.advance(0.6f);
        run.expectInside("packs", run.screen("packs"), bar);
        auto* list = h.scene().findObjectOfType<menus::PackScreen>(true);
        h.click(list->expandableListHandler->ItemAt(0)->gameObject());
        h.advance(0.6f);
        run.expectInside("levels", run.screen("levels"), bar);
        for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
            if (tile->current) h.click(tile->gameObject());
        h.advance(2);
        run.expectInside("game", run.screen("game"),
                         {"PauseButton", "GameSettingsButton", "LevelTitle", "MovesCard"});
        run.expectBannerAboveTheBottomInset("game");
        // The board with its frame (cells span x -3..3 and y -3.4..2.6 in the world) inside
        // the safe area, clear of the stat cards and the booster row: below and above them in
        // portrait, right of their column in landscape. Held sideways the room around the
        // frame is trimmed to keep the cells large.
        const float room = common::IsSideways(p.w, p.h) ? 0.02f : 0.3f;
        const eng::Vec2 topLeft = h.screenOfWorld({-3 - room, 2.6f + room, 0});
        const eng::Vec2 bottomRight = h.screenOfWorld({3.6f, -3.4f - room, 0});
        const float screenH = static_cast<float>(p.h);
        const eng::Rect board{topLeft.x, screenH - bottomRight.y, bottomRight.x - topLeft.x,
                              bottomRight.y - topLeft.y};
        const eng::Rect& s = p.safe;
        EXPECT_GE(board.x, s.x - 0.5f);
        EXPECT_LE(board.x + board.w, s.x + s.w + 0.5f);
        EXPECT_GE(board.y, s.y - 0.5f);
        EXPECT_LE(board.y + board.h, s.y + s.h + 0.5f);
        for (const char* name : {"MovesCard", "BestCard", "ReplayButton", "UndoButton"}) {
            const eng::Rect c = box(h.object(name));
            const bool clear =
                p.w > p.h ? c.x + c.w <= board.x : c.y >= board.y + board.h || c.y + c.h <= board.y;
            EXPECT_TRUE(clear) << name << " reaches the board";
        }
    }
}

TEST(SafeAreaScenes, EveryBallScreenKeepsItsHeaderInsideTheSafeArea) {
    struct Screen {
        const char* scene;
        std::vector<std::string> names;
    };
    const Screen screens[] = {
        {"WorldList", {"BackButton", "CoinBadge"}},
        {"LevelList", {"BackButton", "CoinBadge"}},
        {"BallPlay", {"HomeButton", "PauseButton", "CoinBadge"}},
    };
    for (const Phone& p : kPhones) {
        for (const Screen& s : screens) {
            SCOPED_TRACE(std::string(p.name) + " " + s.scene);
            SafeRun run(p);
            scenes::registerScenes(*run.h.engine);
            run.h.engine->loadSceneNow(s.scene);
            run.h.advance(1);
            run.expectInside(s.scene, run.h.object("Canvas"), s.names);
        }
    }
}

}  // namespace
