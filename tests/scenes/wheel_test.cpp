// The mouse wheel over every list and page view of both games: a notch toward the bottom moves
// the list on, turning back far enough stops at its start and turning on far enough at its end;
// over the block game's level pages a notch turns one page.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "menus/screen_manager.h"
#include "menus/scroll_snap_rect.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace {

struct Wheel : ::testing::Test {
    test::Harness h;
    Wheel() { scenes::registerScenes(*h.engine); }

    void open(const std::string& scene, const std::string& blockScreen) {
        h.engine->loadSceneNow(scene);
        h.advance(0.5f);
        if (!blockScreen.empty()) {
            menus::ScreenManager::Instance(*h.engine)->Show(blockScreen);
            h.advance(0.5f);
        }
        h.advance(1.5f);  // slide-ins and fades are over
    }
    void turn(const eng::GameObject& over, float notches) {
        h.backend.wheel(h.screenOf(over), notches);
        h.advance(0.6f);
    }
};

TEST_F(Wheel, ScrollsEveryListBetweenItsEnds) {
    const struct {
        const char* scene;
        const char* blockScreen;
        const char* view;
    } cases[] = {
        {"Game", "packs", "PackScroll"},
        {"WorldList", "", "Scroll View"},
        {"LevelList", "", "Scroll View"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        open(c.scene, c.blockScreen);
        eng::GameObject& view = h.object(c.view);
        auto* scroll = view.get<eng::ScrollRect>();
        ASSERT_TRUE(scroll && scroll->content());
        auto y = [&] { return scroll->content()->anchoredPosition().y; };
        const float start = y();
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-3);  // at the top
        turn(view, -1);
        EXPECT_GT(y(), start + 1);  // the content went up: the list moved on
        turn(view, 50);
        EXPECT_NEAR(y(), start, 0.5f);
        turn(view, -500);
        EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);  // at the bottom, no further
    }
}

TEST_F(Wheel, ANotchTurnsOneLevelPage) {
    open("Game", "packs");
    // The first pack, chosen with the keyboard (its row is the second control).
    for (eng::Key k : {eng::Key::Tab, eng::Key::Tab, eng::Key::Enter}) h.key(k);
    h.advance(1.5f);
    eng::GameObject& view = h.object("LevelScroll_0");
    auto* pages = view.get<menus::ScrollSnapRect>();
    ASSERT_TRUE(pages);
    ASSERT_GE(pages->GetTotalPage(), 2);
    EXPECT_EQ(pages->GetCurrentPage(), 0);
    turn(view, -1);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    turn(view, -0.5f);  // half a notch, as a touchpad sends it, is not yet a page
    EXPECT_EQ(pages->GetCurrentPage(), 1);
    turn(view, -0.5f);
    EXPECT_EQ(pages->GetCurrentPage(), 2);
    turn(view, 1);
    EXPECT_EQ(pages->GetCurrentPage(), 1);
}

}  // namespace
