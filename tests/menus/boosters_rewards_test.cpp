// The game screen's boosters (paid hint, undo, replay behind an interstitial), the rewards
// panel's video for stars and the interstitials between levels, played through the real Game
// scene.
#include <gtest/gtest.h>

#include <functional>

#include "block/booster_manager.h"
#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/ads/ad_service.h"
#include "engine/core/engine.h"
#include "menus/hint_price_look.h"
#include "menus/popup_manager.h"
#include "menus/screen_manager.h"
#include "tests/menus/game_scene_fixture.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

// Loads the game scene with ads that arrive at once, presses buttons by object name and reads the
// outcome from the star balance in the prefs, the log, the labels and the manager singletons.
// start() or load() has to come first, since the tests reach buttons and singletons in a loaded
// scene; a starting balance or an ad setting is put in place before it. An ad on screen is seen as
// a cover object, which stays until its Close is clicked.
constexpr const char* kStars = "TotalStar_MoveBlock";

struct BoostersTest : menustest::GameSceneTest {
    eng::ads::AdService& ads = eng::ads::AdService::of(*h.engine);

    BoostersTest() {
        ads.loadDelay(0);
        // The default for the suite; tests of a missing ad switch it to Never before start(),
        // where the loads are waited for.
        ads.fill(eng::ads::AdService::Fill::Always);
        ads.rewardSeconds(0.5f);
    }
    // Into the pack's current level through the menus, the ads loaded.
    void start(std::vector<block::GameModeInfor> packs = menustest::examplePacks()) {
        load(std::move(packs));
        ads.waitForLoads();
        h.step(2);
        menustest::playThroughMenus(h);
        h.advance(2);  // screen shown, board placed, the lock time over
    }
    // Asks for the singleton at each call, because start() can run more than once in a test and
    // loads the scene again.
    block::PlayingManager& board() { return *block::PlayingManager::instance; }
    void tap(const std::string& name) {
        h.click(h.object(name));
        h.advance(0.4f);  // past the double-tap window
    }
    // The cover is looked up in the engine's kept scene, not in the game scene; null means no ad
    // is showing.
    eng::GameObject* cover() { return h.engine->keptScene().find("AdCover"); }
};

TEST_F(BoostersTest, HintCostsTenStarsFromABalanceOfTen) {
    struct Case {
        int balance, after;
        bool starts;
    };
    // One star short of the price of 10, exactly the price, and above it: 9 is refused and stays
    // 9, 10 leaves 0, 25 leaves 15.
    for (const Case c : {Case{9, 9, false}, Case{10, 0, true}, Case{25, 15, true}}) {
        SCOPED_TRACE(c.balance);
        h.prefs->setInt(kStars, c.balance);
        // The round for 10 logs a hint; without clearing, that line would satisfy the check of the
        // round for 25.
        h.log.clear();
        start();
        tap("HintButton");
        EXPECT_EQ(h.prefs->getInt(kStars, -1), c.after);
        EXPECT_EQ(board().isHint, c.starts);
        EXPECT_EQ(h.logged("item hint given"), c.starts);
    }
}

TEST_F(BoostersTest, HintPriceShowsAndTheHintFadesWhileTheBalanceIsShort) {
    start();
    auto* control = h.object("HintControl").get<eng::CanvasGroup>();
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(h.object("HintPrice").find("Price")->get<eng::Text>()->text(), "10");
    struct Step {
        const char* what;
        std::function<void()> act;
        bool faded;
    };
    // The steps run in order on one scene, each going on from the last balance: 0, 9, 10, back to
    // 0 by a real button press, then 5 and 25. The other amounts are written straight to the
    // prefs, and one frame must be enough for the look to follow.
    const Step steps[] = {
        {"a fresh balance of 0", [] {}, true},
        {"9 stars", [this] { h.prefs->setInt(kStars, 9); }, true},
        {"10 stars", [this] { h.prefs->setInt(kStars, 10); }, false},
        {"the hint spends them", [this] { tap("HintButton"); }, true},
        {"a video pays 5, still short", [this] { h.prefs->setInt(kStars, 5); }, true},
        {"a win's 4 and more", [this] { h.prefs->setInt(kStars, 25); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        h.step();
        EXPECT_FLOAT_EQ(control->alpha(), step.faded ? menus::HintPriceLook::kShortAlpha : 1.f);
    }
    EXPECT_TRUE(board().isHint);
}

TEST_F(BoostersTest, DoubleTapPaysOnceButALaterPressPaysAgain) {
    h.prefs->setInt(kStars, 30);
    start();
    // Pressed by hand because tap() waits 0.4 seconds, which would put the second press outside
    // the double-tap window.
    const eng::Vec2 hint = h.screenOf(h.object("HintButton"));
    h.press(hint);
    h.release(hint);
    h.press(hint);
    h.release(hint);
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 20);
    h.advance(1.2f);  // the hint's reset turned the button off for the lock time
    ASSERT_TRUE(board().isHint);
    tap("HintButton");  // still during the playback: pays and starts it over
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 10);
    EXPECT_TRUE(board().isHint);
}

TEST_F(BoostersTest, HintOnALevelWithoutUsableStepsTakesNothing) {
    auto packs = menustest::examplePacks(1);
    // The level's only hint step names blockIndex 9, which must count as unusable, so the press is
    // refused although 40 stars would cover the price.
    packs[0].hintsData[0] = R"({"private_ad":[{"blockIndex":9,"numberMove":1}]})";
    h.prefs->setInt(kStars, 40);
    start(packs);
    tap("HintButton");
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 40);
    EXPECT_FALSE(board().isHint);
}

TEST_F(BoostersTest, HintStockStartsAtTwoAndGrows) {
    start();
    EXPECT_EQ(h.prefs->getInt("Hint", -1), 2);
    block::BoosterManager::instance->AddHint(3);
    EXPECT_EQ(h.prefs->getInt("Hint", -1), 5);
}

TEST_F(BoostersTest, UndoButtonUndoesEveryPress) {
    start();
    // Offsets from the piece's own position: grabbed half a cell in and dropped one cell further
    // right, so x goes from 3 to 4 and the undo must bring back 3.
    h.drag(h.screenOfWorld(board().blockObjsInGame[2]->gameObject().position() +
                           eng::Vec3{0.5f, 0.5f, 0}),
           h.screenOfWorld(board().blockObjsInGame[2]->gameObject().position() +
                           eng::Vec3{1.5f, 0.5f, 0}),
           0.5f);
    h.advance(0.2f);
    ASSERT_EQ(block::GameManager::instance->move, 1);
    tap("UndoButton");
    EXPECT_EQ(block::GameManager::instance->move, 2);  // an undo counts as a move
    EXPECT_EQ(board().blockObjsInGame[2]->gameObject().localPosition().x, 3);
}

TEST_F(BoostersTest, ReplayShowsAnInterstitialThenReplays) {
    start();
    ASSERT_EQ(cover(), nullptr);
    tap("ReplayButton");
    EXPECT_NE(cover(), nullptr);
    EXPECT_EQ(block::GameManager::instance->move, 0);
    EXPECT_FALSE(board().isMoveBeginGame);  // the replay's lock time
}

TEST_F(BoostersTest, ReplayWithNoAdLoadedStillReplays) {
    ads.fill(eng::ads::AdService::Fill::Never);
    start();
    tap("ReplayButton");
    EXPECT_EQ(cover(), nullptr);
    EXPECT_TRUE(h.logged("Interstitial is not ready yet"));
    EXPECT_FALSE(board().isMoveBeginGame);
}

TEST_F(BoostersTest, RewardedVideoAddsFiveStarsOnceAndTheLabelsFollow) {
    h.prefs->setInt(kStars, 12);
    start();
    menus::PopupManager::instance->showRewardPanel();
    h.step();
    tap("VideoButton");
    h.advance(0.8f);  // watched to the end; the reward arrives, then the action a frame later
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 17);
    EXPECT_TRUE(h.logged("item rewarded"));
    // One more frame for the two balance labels to take up the new total of 12 + 5.
    h.step();
    EXPECT_EQ(h.object("PanelBalance").find("Balance")->get<eng::Text>()->text(), "17");
    EXPECT_EQ(h.object("GameBalance").find("Balance")->get<eng::Text>()->text(), "17");
    h.click(*cover()->find("Close"));
    h.advance(0.5f);
    // Closing the cover must not pay a second time.
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 17);
}

TEST_F(BoostersTest, VideoButtonWithNoVideoLoadedChangesNothing) {
    ads.fill(eng::ads::AdService::Fill::Never);
    h.prefs->setInt(kStars, 12);
    start();
    menus::PopupManager::instance->showRewardPanel();
    h.step();
    tap("VideoButton");
    h.advance(1);
    EXPECT_EQ(cover(), nullptr);
    EXPECT_EQ(h.prefs->getInt(kStars, -1), 12);
}

}  // namespace

namespace {

TEST_F(BoostersTest, DoubleTapOnNextAdvancesOneLevel) {
    start();
    menus::PopupManager::instance->Show("win", menus::PopupData{3, 2, 2});
    h.advance(0.5f);
    const eng::Vec2 next = h.screenOf(h.object("NextButton"));
    h.press(next);
    h.release(next);
    h.press(next);
    h.release(next);
    h.advance(1);
    // CurrentLevel points into AllLevels, so addresses are compared: [0][1] is one level past the
    // start, and a second advance would give [0][2].
    EXPECT_EQ(block::GameManager::instance->CurrentLevel,
              &block::GameManager::instance->AllLevels[0][1]);
    EXPECT_EQ(block::GameManager::instance->countInterstitial, 1);
}

}  // namespace

namespace {

TEST_F(BoostersTest, NothingUnderTheInterstitialOfTheSecondNextReactsUntilItCloses) {
    start();
    // The ad comes with the second Next, so the popup is shown twice; the two advances also make
    // [0][2] the current level.
    for (int win = 0; win < 2; ++win) {
        menus::PopupManager::instance->Show("win", menus::PopupData{3, 2, 2});
        h.advance(0.5f);
        h.click(h.object("NextButton"));
        h.advance(1);
    }
    ASSERT_NE(cover(), nullptr);
    auto& games = *block::GameManager::instance;
    ASSERT_EQ(games.CurrentLevel, &games.AllLevels[0][2]);
    h.advance(2);  // longer than the start's lock time, had game time run on
    // The level's third piece starts at (3, 0): one cell to the right is free.
    eng::GameObject& container = *board().blockContainer;
    // Both points are fixed in the container's space and not taken from the piece, so the ignored
    // drag and the later one that works are the same gesture.
    auto dragOneCell = [&] {
        h.drag(h.screenOfWorld(container.transformPoint({3.5f, 0.5f, 0})),
               h.screenOfWorld(container.transformPoint({4.5f, 0.5f, 0})), 0.5f);
        h.advance(0.3f);
    };
    dragOneCell();
    h.key(eng::Key::Escape);
    EXPECT_EQ(games.move, 0);
    EXPECT_EQ(menus::ScreenManager::Instance(*h.engine)->CurrentScreenId(), "game");

    h.click(*cover()->find("Close"));
    h.advance(2);
    ASSERT_EQ(board().blockObjsInGame[2]->gameObject().localPosition(), (eng::Vec3{3, 0, 0}));
    dragOneCell();
    EXPECT_EQ(games.move, 1);
    EXPECT_EQ(board().blockObjsInGame[2]->gameObject().localPosition(), (eng::Vec3{4, 0, 0}));
}

}  // namespace

namespace {

TEST_F(BoostersTest, TheStarCountersOfThePagesFollowARewardedVideoWithoutBeingShownAgain) {
    h.prefs->setInt(kStars, 12);
    load();
    h.step(2);
    h.click(h.object("PlayButton"));
    h.advance(0.5f);
    // Looks below the named screen because each page has its own StarCount. The levels page is
    // read too, although no step here opens it.
    auto counter = [&](const char* screen) {
        return h.object(screen).find("StarCount")->get<eng::Text>()->text();
    };
    ASSERT_EQ(counter("Screen_packs"), "12");
    menus::PopupManager::instance->showRewardPanel();  // as a pack too dear for the balance does
    h.step();
    tap("VideoButton");
    h.advance(0.8f);
    ASSERT_EQ(h.prefs->getInt(kStars, -1), 17);
    EXPECT_EQ(counter("Screen_packs"), "17");
    EXPECT_EQ(counter("Screen_levels"), "17");
}

}  // namespace

namespace {

TEST_F(BoostersTest, UndoLooksOffAtALevelsStartAndUntilThereIsAMoveToUndo) {
    start();
    // Read again after the undo and the replay, so it relies on the same button object living
    // through both.
    const eng::Button& undo = *h.object("UndoButton").get<eng::Button>();
    EXPECT_TRUE(h.object("HintButton").get<eng::Button>()->interactable());
    EXPECT_FALSE(undo.interactable());
    eng::GameObject& piece = board().blockObjsInGame[2]->gameObject();
    h.drag(h.screenOfWorld(piece.position() + eng::Vec3{0.5f, 0.5f, 0}),
           h.screenOfWorld(piece.position() + eng::Vec3{1.5f, 0.5f, 0}), 0.5f);
    h.advance(0.2f);
    EXPECT_TRUE(undo.interactable());
    tap("UndoButton");
    // The move counter stands at 2 by now, as an undo counts as a move, so the look has to follow
    // what is left to undo and not that counter.
    EXPECT_FALSE(undo.interactable());
    tap("ReplayButton");  // behind an interstitial: close it, then wait out the lock time
    h.click(*cover()->find("Close"));
    h.advance(2);
    // The lock time must be over here, or the undo button could be off for that reason alone.
    ASSERT_TRUE(board().isMoveBeginGame);
    EXPECT_FALSE(undo.interactable());
}

}  // namespace
