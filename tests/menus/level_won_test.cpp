// After a level is won in the Game scene: leaving during the exit glide, Next past a pack's
// last level, and the labels that follow the win.
#include <gtest/gtest.h>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "menus/level_list_item.h"
#include "menus/pack_screen.h"
#include "menus/popup_manager.h"
#include "menus/screen_manager.h"
#include "tests/menus/game_scene_fixture.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

struct LevelWonTest : menustest::GameSceneTest {
    // Into the pack's current level through the menus.
    void start(std::vector<block::GameModeInfor> packs = menustest::examplePacks()) {
        GameSceneTest::start(std::move(packs));
        ASSERT_TRUE(menustest::playThroughMenus(h));
        h.advance(2);  // placed, and the start's lock time over
    }
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(*h.engine); }
    block::GameManager& games() { return *block::GameManager::instance; }
    bool winShowing() { return menus::PopupManager::instance->GetPopupById("win")->isShowing; }
    std::string text(const std::string& name) { return h.object(name).get<eng::Text>()->text(); }
    std::string best() { return h.object("BestCard").find("Value")->get<eng::Text>()->text(); }
    // The bound tile of a level on the level pages, or null.
    menus::LevelListItem* tileOf(const block::LevelBlock& level) {
        for (auto* t : h.scene().findObjectsOfType<menus::LevelListItem>())
            if (t->dataObject == &level && t->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    int litStars(const menus::LevelListItem& tile) {
        int lit = 0;
        for (auto& s : tile.starsLight) lit += s->activeSelf() ? 1 : 0;
        return lit;
    }
};

TEST_F(LevelWonTest, BackDuringTheExitGlideSavesTheWinOpensNoPopupAndThePagesShowIt) {
    start();
    menustest::solveByDrags(h);
    h.key(eng::Key::Escape);  // well within the one-second glide
    ASSERT_EQ(screens().CurrentScreenId(), "levels");
    h.advance(2);
    EXPECT_FALSE(winShowing());
    EXPECT_FALSE(h.object("PopupWin").activeSelf());
    EXPECT_EQ(screens().CurrentScreenId(), "levels");
    // Saved as at any win.
    EXPECT_EQ(h.prefs->getInt("Star_0_1", 0), 3);
    EXPECT_EQ(h.prefs->getInt("Move_0_1", 0), 2);
    EXPECT_EQ(h.prefs->getInt("Mode_0", 0), 2);
    EXPECT_EQ(h.prefs->getInt("TotalStar_MoveBlock", 0), 4);
    // The pages were bound after the win counted.
    menus::LevelListItem* first = tileOf(games().AllLevels[0][0]);
    menus::LevelListItem* second = tileOf(games().AllLevels[0][1]);
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->completed);
    EXPECT_EQ(litStars(*first), 3);
    EXPECT_TRUE(second->current);
    // A tile still starts its level; the board takes input.
    h.click(second->gameObject());
    h.advance(2);
    EXPECT_EQ(screens().CurrentScreenId(), "game");
    EXPECT_EQ(games().CurrentLevel, &games().AllLevels[0][1]);
    EXPECT_FALSE(winShowing());
}

TEST_F(LevelWonTest, TheGameScreensBestMovesFollowTheWinAtOnce) {
    start();
    EXPECT_EQ(best(), "--/3");
    menustest::solveByDrags(h);
    h.advance(1.5f);
    ASSERT_TRUE(winShowing());
    EXPECT_EQ(best(), "2/3");
}

TEST_F(LevelWonTest, NextAfterAPacksLastLevel) {
    struct Case {
        const char* name;
        bool bought;
        const char* screen;
    };
    for (const Case c : {Case{"locked", false, "packs"}, Case{"bought", true, "game"}}) {
        SCOPED_TRACE(c.name);
        auto packs = menustest::examplePacks(1);
        packs[1].starRequest = 40;
        h.prefs->deleteAll();
        if (c.bought) h.prefs->setInt("PackListItemSecond1", 1);
        start(packs);
        menustest::solveByDrags(h);
        h.advance(1.5f);
        ASSERT_TRUE(winShowing());
        h.click(h.object("NextButton"));
        h.advance(1);
        EXPECT_EQ(screens().CurrentScreenId(), c.screen);
        if (c.bought) {
            EXPECT_EQ(games().CurrentLevel, &games().AllLevels[1][0]);
            EXPECT_EQ(text("PackText"), "Second");
            EXPECT_EQ(text("LevelText"), "2");  // numbered across the packs
            EXPECT_EQ(games().levelGameMode, 1);
            continue;
        }
        EXPECT_EQ(games().CurrentLevel, &games().AllLevels[0][0]);
        auto* list = h.scene().findObjectOfType<menus::PackScreen>(true);
        ASSERT_NE(list->expandableListHandler->ItemAt(1), nullptr);
        EXPECT_TRUE(list->expandableListHandler->IsVisible(1));
        // The back control of the list goes home, as from a list opened from there.
        h.key(eng::Key::Escape);
        h.advance(0.5f);
        EXPECT_EQ(screens().CurrentScreenId(), "main");
        // The finished pack shows its last level as done, with its stars.
        h.click(h.object("PlayButton"));
        h.advance(0.5f);
        h.click(list->expandableListHandler->ItemAt(0)->gameObject());
        h.advance(0.6f);
        ASSERT_EQ(screens().CurrentScreenId(), "levels");
        menus::LevelListItem* last = tileOf(games().AllLevels[0][0]);
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->completed);
        EXPECT_FALSE(last->current);
        EXPECT_EQ(litStars(*last), 3);
    }
}

}  // namespace
