// The Game scene's menus: the play control, leaving the game screen with popups open, pausing,
// and the sound switches spread over the main screen and the popups.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "block/game_manager.h"
#include "block/playing_manager.h"
#include "engine/core/engine.h"
#include "menus/game_screen.h"
#include "menus/popup_manager.h"
#include "menus/screen_manager.h"
#include "menus/sound_manager.h"
#include "tests/menus/game_scene_fixture.h"
#include "tests/menus/play_through_menus.h"
#include "tests/support/harness.h"

namespace {

// Drives the Game scene by clicks, keys and stepped time, then reads back the current screen, the
// open popups, the pause flag and the play area. The fixture's start() builds the scene and has to
// run first; play() then goes through the menus onto the board. The accessors look their singleton
// up on every call, so a test that starts the scene again inside a loop does not keep an old
// pointer. The double tap test at the end works without the fixture, because it needs a screen of
// its own size.
struct GameMenusTest : menustest::GameSceneTest {
    menus::ScreenManager& screens() { return *menus::ScreenManager::Instance(*h.engine); }
    menus::PopupManager& popups() { return *menus::PopupManager::instance; }
    block::PlayingManager& board() { return *block::PlayingManager::instance; }
    block::GameManager& games() { return *block::GameManager::instance; }
    std::string text(const std::string& name) { return h.object(name).get<eng::Text>()->text(); }
    eng::GameObject& playArea() { return h.object("PlayArea"); }
    // playThroughMenus returns right after tapping the level tile, so the wait lets the board
    // start and place its pieces. Its result is dropped here, but a failed walk still fails the
    // test through ADD_FAILURE.
    void play() {
        menustest::playThroughMenus(h);
        h.advance(0.6f);
    }
    // The id has to be a registered one: GetPopupById gives null for an unknown id, and the result
    // is used unchecked.
    bool showing(const std::string& popup) { return popups().GetPopupById(popup)->isShowing; }
};

TEST_F(GameMenusTest, PlayOpensTheGameScreenOnTheFirstPacksCurrentLevel) {
    start();
    EXPECT_EQ(screens().CurrentScreenId(), "main");
    EXPECT_FALSE(playArea().activeSelf());
    play();
    EXPECT_EQ(screens().CurrentScreenId(), "game");
    EXPECT_TRUE(playArea().activeSelf());
    EXPECT_EQ(text("LevelText"), "1");
    EXPECT_EQ(text("PackText"), "Starter");
    EXPECT_EQ(h.object("MovesCard").find("Value")->get<eng::Text>()->text(), "0");
    // No best is stored yet, hence the dashes; after a win in 2 moves the same label reads 2/3.
    EXPECT_EQ(h.object("BestCard").find("Value")->get<eng::Text>()->text(), "--/3");
    ASSERT_EQ(board().blockObjsInGame.size(), 3u);
    EXPECT_TRUE(board().blockObjsInGame[0]->gameObject().activeInHierarchy());
    EXPECT_EQ(games().CurrentLevel, &games().AllLevels[0][0]);
}

TEST_F(GameMenusTest, BoardStartsAFewHundredthsAfterTheScreenShowsAndPlacesLater) {
    start();
    // Not play(): its 0.6 s wait would run past both moments checked below.
    menustest::playThroughMenus(h);
    ASSERT_EQ(screens().CurrentScreenId(), "game");
    // The waits add up from the tile's tap: at 0.02 s nothing has started, at 0.06 s the play area
    // is on but empty, at 0.12 s the three pieces are there.
    h.advance(0.02f);
    EXPECT_FALSE(playArea().activeSelf());
    h.advance(0.04f);  // 0.06 s: the board has started, its pieces are not placed yet
    EXPECT_TRUE(playArea().activeSelf());
    EXPECT_TRUE(board().blockObjsInGame.empty());
    h.advance(0.06f);  // 0.12 s
    EXPECT_EQ(board().blockObjsInGame.size(), 3u);
}

TEST_F(GameMenusTest, PlayPicksTheStoredCurrentLevel) {
    // The key holds a level number counted from 1, so 3 means the label "3" and index 2 in
    // AllLevels[0].
    h.prefs->setInt("Mode_0", 3);
    start();
    play();
    EXPECT_EQ(text("LevelText"), "3");
    // The addresses are compared because the first and third levels share one layout, so equal
    // contents would not tell them apart.
    EXPECT_EQ(games().CurrentLevel, &games().AllLevels[0][2]);
}

TEST_F(GameMenusTest, PlayDoesNothingWithoutAStartableLevel) {
    struct Case {
        const char* name;
        std::vector<block::GameModeInfor> packs;
    };
    // Only the first pack is spoiled. The second one still has a good level, which does not matter
    // because only card 0 is tapped.
    auto rejected = menustest::examplePacks(1);
    rejected[0].datas[0] = "not a layout";
    auto empty = menustest::examplePacks(1);
    empty[0].datas.clear();
    // Layouts and hints are parallel lists with one entry per level, so both are emptied together.
    empty[0].hintsData.clear();
    for (const Case& c : {Case{"rejected", rejected}, Case{"empty", empty}, Case{"none", {}}}) {
        SCOPED_TRACE(c.name);
        start(c.packs);
        h.click(h.object("PlayButton"));
        h.advance(0.5f);
        // With no packs at all there is no card to tap, and the case ends with the tap on Play.
        if (auto* card =
                h.scene().findObjectOfType<menus::PackScreen>(true)->expandableListHandler->ItemAt(
                    0)) {
            h.click(card->gameObject());
            h.advance(0.6f);
            // Taps whatever tiles there are, current or not, since none of them may start a game
            // here.
            for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
                h.click(tile->gameObject());
            h.advance(0.5f);
        }
        EXPECT_NE(screens().CurrentScreenId(), "game");
        EXPECT_FALSE(playArea().activeSelf());
    }
}

TEST_F(GameMenusTest, BackKeyWithTheWinPopupOpenLeavesTheGameScreenAndHidesIt) {
    start();
    play();
    // The values are stars, moves and best moves. Showing the popup directly avoids having to
    // solve the level first.
    popups().Show("win", menus::PopupData{3, 2, 2});
    ASSERT_TRUE(showing("win"));
    h.key(eng::Key::Escape);
    EXPECT_EQ(screens().CurrentScreenId(), "levels");  // the screen below on the back stack
    EXPECT_FALSE(showing("win"));
    EXPECT_TRUE(popups().activePopups.empty());
    EXPECT_FALSE(playArea().activeSelf());
    for (auto& piece : board().blockObjsInGame) EXPECT_FALSE(piece->gameObject().activeSelf());
    // The popup leaves the open list at once, but its object stays active until the closing
    // animation is over.
    h.advance(0.5f);
    EXPECT_FALSE(h.object("PopupWin").activeSelf());
}

TEST_F(GameMenusTest, BackKeyLeavesNoPopupOfTheScreenItLeavesOpen) {
    struct Case {
        const char* name;
        const char* screen;          // where the popup opens
        std::function<void()> open;  // opens it there
        const char* back;            // where the back key leads
    };
    auto lockedPacks = menustest::examplePacks();
    // Twenty stars are more than a new player has, so a tap on the second card opens the stars
    // panel instead of the pack's levels.
    lockedPacks[1].starRequest = 20;
    // The list is looked up when the lambda runs, not when it is made, because each case builds
    // the scene anew.
    auto tapLockedPack = [this] {
        auto& list = h.scene().findObjectOfType<menus::PackScreen>(true)->expandableListHandler;
        h.click(list->ItemAt(1)->gameObject());
    };
    // One press of the back key leads one screen down, from game to levels to packs to main,
    // whatever lies on top. The last case has the panel and a popup open together, and the same
    // single press must close both.
    const Case cases[] = {
        {"stars panel on the pack list", "packs", tapLockedPack, "main"},
        {"settings on the pack list", "packs", [this] { popups().Show("settings"); }, "main"},
        {"stars panel on the level pages", "levels", [this] { popups().showRewardPanel(); },
         "packs"},
        {"pause on the game screen", "game", [this] { h.click(h.object("PauseButton")); },
         "levels"},
        {"stars panel and win on the game screen", "game",
         [this] {
             popups().showRewardPanel();
             popups().Show("win", menus::PopupData{1, 9, 9});
         },
         "levels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        start(lockedPacks);
        h.click(h.object("PlayButton"));
        h.advance(0.5f);
        // The walk goes only as deep as the case asks: "packs" stops after Play, "levels" adds the
        // first card, "game" adds the current tile.
        if (std::string(c.screen) != "packs") {
            h.click(h.scene()
                        .findObjectOfType<menus::PackScreen>(true)
                        ->expandableListHandler->ItemAt(0)
                        ->gameObject());
            h.advance(0.6f);
        }
        if (std::string(c.screen) == "game") {
            for (auto* tile : h.scene().findObjectsOfType<menus::LevelListItem>())
                if (tile->current) h.click(tile->gameObject());
            h.advance(0.6f);
        }
        ASSERT_EQ(screens().CurrentScreenId(), c.screen);
        c.open();
        h.advance(0.4f);
        // The panel is judged by its object and the popups by the open list. Without this check
        // the expectations after the key would also pass when nothing had opened.
        const bool opened = !popups().activePopups.empty() || h.object("RewardPanel").activeSelf();
        ASSERT_TRUE(opened);

        h.key(eng::Key::Escape);
        EXPECT_EQ(screens().CurrentScreenId(), c.back);
        EXPECT_TRUE(popups().activePopups.empty());
        EXPECT_FALSE(h.object("RewardPanel").activeSelf());
        // The pause popup stops the board, so leaving by the back key has to release it just as
        // Resume does.
        EXPECT_FALSE(board().isPause);
        h.advance(0.5f);
        for (const char* popup : {"PopupWin", "PopupPause", "PopupSettings"})
            EXPECT_FALSE(h.object(popup).activeSelf()) << popup;
    }
}

TEST_F(GameMenusTest, PausePopupStopsInputUntilItClosesAndHomeLeavesTheGame) {
    start();
    play();
    h.click(h.object("PauseButton"));
    EXPECT_TRUE(showing("pause"));
    EXPECT_TRUE(board().isPause);
    // Lets the popup finish opening before a button inside it is tapped.
    h.advance(0.4f);
    h.click(h.object("ResumeButton"));
    EXPECT_FALSE(showing("pause"));
    EXPECT_FALSE(board().isPause);

    h.advance(0.4f);
    h.click(h.object("PauseButton"));
    h.advance(0.4f);
    h.click(h.object("HomeButton"));
    EXPECT_EQ(screens().CurrentScreenId(), "main");
    // Home is not a step back: it empties the stack, so no earlier screen is left to return to.
    EXPECT_TRUE(screens().backStack.empty());
    EXPECT_FALSE(showing("pause"));
    EXPECT_FALSE(board().isPause);
    EXPECT_FALSE(playArea().activeSelf());
}

TEST_F(GameMenusTest, GameScreenSettingsPausesToo) {
    start();
    play();
    h.click(h.object("GameSettingsButton"));
    EXPECT_TRUE(showing("settings"));
    EXPECT_TRUE(board().isPause);
    h.advance(0.4f);
    h.click(h.object("CloseButton"));
    // Checked without a wait: the pause ends as the popup starts to close, not after its
    // animation.
    EXPECT_FALSE(board().isPause);
}

TEST_F(GameMenusTest, EverySwitchPictureFollowsWhicheverSwitchIsTapped) {
    start();
    auto& sound = *menus::SoundManager::instance;
    ASSERT_EQ(sound.buttonMusic.size(), 3u);
    ASSERT_EQ(sound.buttonSound.size(), 3u);
    h.click(h.object("SettingsButton"));
    h.advance(0.4f);
    h.click(h.object("SettingsMusicSwitch"));
    // Stored 1 means off and 0 means on; the default of -1 tells a key that was never written from
    // both.
    EXPECT_EQ(h.prefs->getInt("Music", -1), 1);
    for (auto& i : sound.buttonMusic) EXPECT_EQ(i->art(), "icon_music_off");
    h.click(h.object("SettingsSoundSwitch"));
    EXPECT_EQ(h.prefs->getInt("Sound", -1), 1);
    for (auto& i : sound.buttonSound) EXPECT_EQ(i->art(), "icon_sound_off");
    h.click(h.object("CloseButton"));
    h.advance(0.4f);
    // Switches back with a different control from the one that turned the music off, so the
    // pictures must follow the setting and not their own taps.
    h.click(h.object("MainMusicSwitch"));
    EXPECT_EQ(h.prefs->getInt("Music", -1), 0);
    for (auto& i : sound.buttonMusic) EXPECT_EQ(i->art(), "icon_music_on");
}

TEST_F(GameMenusTest, ButtonsClickAndTheBackControlReturnsToGameSelection) {
    start();
    // Drops the sounds recorded so far, so the count of one below belongs to this click alone.
    h.backend.recordedAudio().clear();
    h.click(h.object("Back"));
    h.step();
    auto sounds = h.soundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "button"), 1);
    EXPECT_EQ(h.scene().name(), "Selectgame");
}

TEST_F(GameMenusTest, BackOnTheMainScreenQuitsOrWhereItCannotGoesToTheGameSelection) {
    start();
    h.key(eng::Key::Escape);
    EXPECT_TRUE(h.engine->quitRequested());
    // Takes back the first request, so the check at the end speaks only of the second key press.
    h.engine->quitRefused();
    h.backend.canQuit(false);
    h.key(eng::Key::Escape);
    h.advance(1);
    EXPECT_FALSE(h.engine->quitRequested());
    EXPECT_EQ(h.scene().name(), "Selectgame");
}

// A quick second tap on Play lands on the pack list while it still slides in, where a locked
// pack's card lies under the finger on a phone: it must not open "More stars".
TEST(GameMenusDoubleTap, ASecondTapOnPlayReachesNothingOnTheArrivingPackList) {
    // The gaps are in frames and put the second tap at several points of the slide. Each gap gets
    // a new harness, so no case starts from the screen the last one reached.
    for (int gapFrames : {6, 9, 12, 15, 18}) {
        SCOPED_TRACE(gapFrames);
        test::Harness h(1170, 2532);
        h.engine->addScene("Selectgame", scenes::buildSelectGame);
        h.load("Game", [](eng::Scene& s) { scenes::buildGame(s); });
        h.step();
        // Measured once, while the main screen is still in place; the later taps reuse this point
        // although the button has gone from under it.
        const eng::Vec2 at = h.screenOf(h.object("PlayButton"));
        h.press(at);
        h.release(at);
        h.step(gapFrames);
        h.press(at);
        h.release(at);
        h.advance(1);
        EXPECT_EQ(menus::ScreenManager::Instance(*h.engine)->CurrentScreenId(), "packs");
        EXPECT_FALSE(h.object("RewardPanel").activeSelf());
        // Once the list has arrived, the same tap opens the panel as it should.
        h.press(at);
        h.release(at);
        h.step();
        // Also proves that the point really lies on a locked card, so the panel stayed shut
        // earlier because of the timing and not because the taps missed.
        EXPECT_TRUE(h.object("RewardPanel").activeSelf());
    }
}

}  // namespace
