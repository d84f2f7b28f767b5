// The first level's demo in the Game scene: the hand shows the first move of the stored
// solution and the goal line sits at the top once the pieces have arrived; the first counted
// move ends it, a restart before the first win brings it back, and once the level is won it
// never returns (a restart, a new visit of the scene).
#include "block/first_level_demo.h"

#include <gtest/gtest.h>

#include "block/game_manager.h"
#include "block/hand_move.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "menus/level_list_item.h"
#include "tests/menus/game_scene_fixture.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

struct FirstLevelDemoTest : menustest::GameSceneTest {
    block::PlayingManager& board() { return *block::PlayingManager::instance; }
    block::GameManager& games() { return *block::GameManager::instance; }
    block::HandMove& hand() { return *block::HandMove::instance; }
    bool demo() { return h.scene().findObjectOfType<block::FirstLevelDemo>()->Showing(); }
    bool goalShown() { return h.object("GoalLine").activeInHierarchy(); }
    float balanceAlpha() { return h.object("GameBalance").get<eng::CanvasGroup>()->alpha(); }
    // Opens the first pack's level (0-based) from its tile, played or not.
    void openLevel(size_t level) {
        h.click(h.object("PlayButton"));
        h.advance(0.5f);
        h.click(h.scene()
                    .findObjectOfType<menus::PackScreen>(true)
                    ->expandableListHandler->ItemAt(0)
                    ->gameObject());
        h.advance(0.6f);
        for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
            if (tile->dataObject == &games().AllLevels[0].at(level)) h.click(tile->gameObject());
        h.advance(0.3f);
        ASSERT_EQ(games().CurrentLevel, &games().AllLevels[0].at(level));
    }
    void waitForInput() {
        for (int i = 0; i < 600 && !board().isMoveBeginGame; ++i) h.step();
        h.step();
    }
    void tap(const std::string& name) {
        h.click(h.object(name));
        h.advance(0.4f);
    }
    // The slow drag of one piece by some cells along its axis.
    void drag(size_t piece, int cells) {
        block::BlockObj& p = *board().blockObjsInGame.at(piece);
        const eng::Vec2 c = p.boxs.front()->get<eng::BoxCollider2D>()->worldBounds().center();
        const eng::Vec3 at{c.x, c.y, 0};
        const auto n = static_cast<float>(cells);
        const eng::Vec3 by = p.horizontal ? eng::Vec3{n, 0, 0} : eng::Vec3{0, n, 0};
        h.drag(h.screenOfWorld(at), h.screenOfWorld(at + by), 0.5f, 10);
        h.advance(0.1f);
    }
};

TEST_F(FirstLevelDemoTest, ShowsTheFirstMoveUntilAMoveAndNeverAgainOnceWon) {
    start();
    ASSERT_TRUE(menustest::playThroughMenus(h));
    h.advance(0.3f);
    EXPECT_FALSE(demo()) << "not while the pieces arrive";
    waitForInput();
    ASSERT_TRUE(demo());
    EXPECT_TRUE(goalShown());
    EXPECT_EQ(h.object("GoalLine").find("Goal")->get<eng::Text>()->text(),
              "Slide the red block out through the exit");
    EXPECT_FLOAT_EQ(balanceAlpha(), 0.f);
    // The first stored step: block 2 one cell right, from (3,0) to (4,0).
    const auto& first = games().CurrentLevel->hintContainer.hints.front();
    block::BlockObj& hinted = *board().blockObjsInGame.at(static_cast<size_t>(first.blockIndex));
    EXPECT_TRUE(hand().isUpdate);
    EXPECT_EQ(hand().from, hinted.position());
    EXPECT_EQ(hand().to, hinted.GetHintPosition(first.numberMove));

    drag(2, 1);  // the first counted move
    ASSERT_EQ(games().move, 1);
    EXPECT_FALSE(demo());
    EXPECT_FALSE(goalShown());
    EXPECT_FALSE(hand().isUpdate);
    EXPECT_FLOAT_EQ(balanceAlpha(), 1.f);

    tap("PauseButton");
    tap("RestartButton");  // not won yet: it comes back after the restart's lock
    waitForInput();
    EXPECT_TRUE(demo());

    menustest::solveByDrags(h);
    EXPECT_FALSE(demo());
    EXPECT_EQ(h.prefs->getInt(block::FirstLevelDemo::kWonKey, 0), 1);
    h.advance(2);
    tap("WinReplayButton");
    waitForInput();
    h.advance(0.5f);
    EXPECT_FALSE(demo());
    EXPECT_FALSE(goalShown());
    EXPECT_FALSE(hand().isUpdate);

    start();  // a new visit, the first level chosen again
    openLevel(0);
    waitForInput();
    h.advance(0.5f);
    EXPECT_FALSE(demo());
    EXPECT_FALSE(hand().isUpdate);
}

TEST_F(FirstLevelDemoTest, OtherLevelsAnEarlierWinAndAHintPlaybackHaveNoDemo) {
    h.prefs->setInt("Mode_0", 2);  // the pack's second level is the current one
    start();
    ASSERT_TRUE(menustest::playThroughMenus(h));
    waitForInput();
    h.advance(0.5f);
    EXPECT_FALSE(demo());
    EXPECT_FALSE(goalShown());
    EXPECT_FALSE(hand().isUpdate);

    h.prefs->setInt("Mode_0", 1);
    h.prefs->setInt("Star_0_1", 2);  // won before the demo's key was kept
    start();
    openLevel(0);
    waitForInput();
    EXPECT_FALSE(demo());

    h.prefs->deleteKey("Star_0_1");
    h.prefs->setInt("TotalStar_MoveBlock", 10);
    start();
    ASSERT_TRUE(menustest::playThroughMenus(h));
    waitForInput();
    ASSERT_TRUE(demo());
    tap("HintButton");  // the hint owns the hand: the demo steps aside and leaves it gliding
    EXPECT_TRUE(board().isHint);
    EXPECT_FALSE(demo());
    EXPECT_TRUE(hand().isUpdate);
}

}  // namespace
