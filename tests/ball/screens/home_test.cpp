// The ball home: its play text, its buttons, the music across the games, the
// consent panel, and the base controller's counter, pause handler and banner shift.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <tuple>

#include "ball/board_help.h"
#include "ball/home_controller.h"
#include "ball/prefs.h"
#include "common/protected_prefs.h"
#include "engine/config/settings.h"
#include "engine/prefs/preference_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/toggle.h"
#include "shell/admob_controller.h"
#include "shell/music.h"
#include "tests/ball/screens/ball_game_fixture.h"

namespace ballgametest {
namespace {

using HomeTest = BallGame;

// The lookup runs on each call and no reference is kept, so the home scene must be the loaded one
// whenever this is called.
ball::HomeController& home(test::Harness& h) {
    return *h.object("HomeController").get<ball::HomeController>();
}

TEST_F(HomeTest, PlayTextShowsTheContinuePosition) {
    struct Case {
        int world, level;
        const char* text;
        float fontSize;
    };
    // Stored positions count from zero and the text from one, so world 2, level 0 reads "Pack
    // 3\nLevel 1". The plain PLAY needs both to be zero: the second case has only the world at
    // zero, the third only the level.
    for (const Case c : {Case{0, 0, "PLAY", 84}, Case{0, 4, "Pack 1\nLevel 5", 40},
                         Case{2, 0, "Pack 3\nLevel 1", 40}}) {
        SCOPED_TRACE(c.text);
        ball::Prefs::continuePlayWorld(*h.prefs, c.world);
        ball::Prefs::continuePlayLevel(*h.prefs, c.level);
        enter("Home");
        const auto* label = h.object("PlayButton").find("Label")->get<eng::Text>();
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->fontSize(), c.fontSize);
    }
}

TEST_F(HomeTest, PlayOpensTheContinueWorldsLevelListOnceWithItsNudge) {
    ball::Prefs::continuePlayWorld(*h.prefs, 1);
    ball::Prefs::continuePlayLevel(*h.prefs, 7);
    enter("Home");
    eng::GameObject& play = h.object("PlayButton");
    // The resting place has to be read before the first click, because the click starts the nudge
    // that moves the button.
    const float restX = play.localPosition().x;
    h.click(play);
    h.click(play);  // the second tap of a double tap changes nothing
    // The continue position (world 1, level 7) is already copied into the current one at the
    // click, while the home scene is still showing, so the next scene finds it ready.
    EXPECT_EQ(ball::Prefs::currentMode(*h.prefs), "Star");
    EXPECT_EQ(ball::Prefs::currentWorld(*h.prefs), 1);
    EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), 7);
    h.advance(0.3f);
    EXPECT_EQ(sceneName(), "Home") << "the screen fades out first";
    // The nudge (0.4 s) is still on its way when the covered screen changes.
    const float x = h.object("PlayButton").localPosition().x;
    EXPECT_GT(x, restX);
    // The upper bound also catches a second tap that would stack another nudge on top of the
    // first.
    EXPECT_LE(x, restX + 5);
    settle();
    EXPECT_EQ(sceneName(), "LevelList");
    int clicks = 0;
    // Both taps are over by now, so a total of one means the ignored tap is silent as well as
    // without effect.
    for (const auto& s : h.soundsPlayed()) clicks += s == "button";
    EXPECT_EQ(clicks, 1);
}

TEST_F(HomeTest, WorldsButtonAndAnyIndexOpenTheWorldList) {
    enter("Home");
    h.click(h.object("WorldsButton"));
    EXPECT_EQ(ball::Prefs::currentMode(*h.prefs), "Star");
    settle();
    EXPECT_EQ(sceneName(), "WorldList");

    enter("Home");
    // Calls the handler directly with an index, bypassing the buttons, and expects the same
    // destination as the click above.
    home(h).OnClick(3);
    settle();
    EXPECT_EQ(sceneName(), "WorldList");
}

TEST_F(HomeTest, GamesButtonGoesStraightToGameSelection) {
    enter("Home");
    h.click(h.object("BackButton"));
    // A single step is enough here, unlike the routes that need settle(): this button changes the
    // scene without waiting for a fade.
    h.step();
    EXPECT_EQ(sceneName(), "Selectgame");
}

TEST_F(HomeTest, MusicStopsInGameSelectionAndTheBlockGameAndComesBackHome) {
    enter("Selectgame");
    // Reads the shared instance afresh each time and counts a missing instance or audio source as
    // not playing, so it can be called in any scene.
    auto playing = [] {
        const shell::Music* m = shell::Music::instance.get();
        return m && m->audioSource && m->audioSource->isPlaying();
    };
    // Home comes back after each of the two silent scenes, so the music has to restart twice and
    // not merely survive. The scenes are loaded straight through the engine, with no button
    // involved.
    for (const char* scene : {"Home", "Selectgame", "Home", "Game", "Home"}) {
        SCOPED_TRACE(scene);
        h.engine->loadScene(scene);
        h.advance(1);
        EXPECT_EQ(playing(), std::string(scene) == "Home");
    }
    // Stops the test before the next line would dereference a missing instance.
    ASSERT_TRUE(shell::Music::instance);
    EXPECT_NE(shell::Music::instance->currentType, shell::Music::Type::None);
}

TEST_F(HomeTest, ConsentPanelOnlyWhenAskedAndAnswersPlayTheClick) {
    // With no stored answer the panel would have a reason to show, so its absence after half a
    // second really means that the scene does not ask by itself.
    h.prefs->deleteKey("npa");
    enter("Home");
    h.advance(0.5f);
    eng::GameObject& panel = h.object("GDPR_Popup");
    EXPECT_FALSE(panel.activeSelf()) << "the home scene does not ask by itself";
    home(h).CheckForGDPR();
    h.step();
    EXPECT_TRUE(panel.activeSelf());
    // Game time stands still while the question is open; the answer below has to bring the scale
    // back to 1.
    EXPECT_EQ(h.engine->time().timeScale(), 0);
    h.click(h.object("PrivacyPolicy"));
    // Reading the policy is not an answer, so the panel stays open and time stays stopped until a
    // choice is made.
    EXPECT_TRUE(panel.activeSelf());
    ASSERT_EQ(h.backend.openedUrls().size(), 1u);
    EXPECT_EQ(h.backend.openedUrls()[0], h.settings.getString("privacy_policy_url"));
    h.click(h.object("Decline"));
    EXPECT_FALSE(panel.activeSelf());
    // The default of -1 keeps a missing key apart from a stored answer.
    EXPECT_EQ(h.prefs->getInt("npa", -1), 1);
    EXPECT_EQ(h.engine->time().timeScale(), 1);
    int clicks = 0;
    for (const auto& s : h.soundsPlayed()) clicks += s == "button";
    // One click for the policy link and one for Decline; opening the panel from code adds none.
    EXPECT_EQ(clicks, 2);
}

TEST_F(HomeTest, StoreButtonOpensTheAppsOwnPage) {
    enter("Home");
    h.click(h.object("StoreButton"));
    // The size is asserted first because the next line indexes the list; it also rules out a page
    // opened twice.
    ASSERT_EQ(h.backend.openedUrls().size(), 1u);
    EXPECT_EQ(h.backend.openedUrls()[0],
              h.settings.getString("store_url") + h.settings.getString("android_package_id"));
}

TEST_F(HomeTest, EveryEntryIsCountedUnderItsSceneName) {
    // Two entries of the same scene must add to one counter. The later entry of the world list has
    // its own key and must leave the home count at 2.
    for (int i = 0; i < 2; ++i) enter("Home");
    enter("WorldList");
    EXPECT_EQ(common::CProtectedPrefs::GetInt(*h.prefs, "numof_enter_scene_Home"), 2);
    EXPECT_EQ(common::CProtectedPrefs::GetInt(*h.prefs, "numof_enter_scene_WorldList"), 1);
}

// What was written before a ball scene starts is on disk once it has started, so a kill right
// after loses nothing.
TEST_F(HomeTest, EnteringASceneFlushesTheStore) {
    const auto file = std::filesystem::temp_directory_path() /
                      ("pp_home_flush_" + std::to_string(::getpid()) + ".sqlite");
    // A leftover file from an earlier process with the same id could already hold the 9 and let
    // the test pass without any flush.
    std::filesystem::remove(file);
    // The switch to the file comes before the write below, so that the 9 goes into the store whose
    // file is reopened later.
    useStoreFile(file);
    ball::Prefs::continuePlayLevel(*h.prefs, 9);
    enter("Home");
    h.engine.reset();
    h.prefs.reset();  // killed: no last flush
    eng::Log log;
    // A fresh store opened on the same file has nothing but the disk to read from, so the 9 proves
    // that entering the scene saved it.
    auto store = eng::PreferenceStore::open(file, log);
    EXPECT_EQ(ball::Prefs::continuePlayLevel(*store), 9);
    store.reset();
    std::filesystem::remove(file);
}

TEST_F(HomeTest, ResumingAsksForAnInterstitialHalfASecondLater) {
    enter("Home");
    // Counting begins after the scene is entered, so only asks caused by the pause and the resume
    // are seen.
    countInterstitialAsks();
    h.engine->pause(true);
    EXPECT_TRUE(h.logged("On Application Pause"));
    h.advance(1);
    // A whole second passes while paused without an ask, so the half second is measured from the
    // resume and not from the pause.
    EXPECT_EQ(interstitialAsks, 0);
    h.engine->pause(false);
    h.advance(0.45f);
    EXPECT_EQ(interstitialAsks, 0);
    // The two advances bracket the delay: nothing at 0.45 s, exactly one ask by 0.55 s.
    h.advance(0.1f);
    EXPECT_EQ(interstitialAsks, 1);
}

TEST_F(HomeTest, ABannerLiftsTheBottomRowOnceAndItStaysWhenTheBannerGoes) {
    enter("Home");
    eng::GameObject& row = h.object("BottomRow");
    const eng::Vec3 marker = h.object("BottomRowWithBanner").position();
    const eng::Vec3 before = row.position();
    // If both heights were equal, the checks below would pass without any shift.
    ASSERT_NE(before.y, marker.y);
    auto* facade = shell::AdmobController::instance.get();
    ASSERT_NE(facade, nullptr);
    facade->isBannerVisible(true);
    h.step();
    EXPECT_EQ(row.position().y, marker.y);
    // Hiding the banner must not send the row back to its earlier height; the marker's height
    // stays in force.
    facade->isBannerVisible(false);
    h.step();
    EXPECT_EQ(row.position().y, marker.y);
}

TEST_F(HomeTest, DeveloperUnlockOpensEveryWorldOfBothModesTheStoreReads) {
    // Starts from the shipped settings and changes one flag, so the unlock is tested with
    // everything else as the game has it.
    nlohmann::json shipped =
        nlohmann::json::parse(std::ifstream(test::Harness::assetsDir() / "settings.json"));
    shipped["dev_unlock_all_levels"] = true;
    // The settings are replaced before the scene is entered, since the unlock is expected to have
    // happened by the time enter() returns.
    h.settings = eng::Settings::fromJson(shipped);
    enter("Home");
    for (const char* mode : {"NoStar", "Star"})
        for (int w = 0; w < 5; ++w) {
            SCOPED_TRACE(std::string(mode) + " " + std::to_string(w));
            EXPECT_TRUE(ball::Prefs::IsWorldUnlocked(*h.prefs, mode, w));
            // Levels count from 0 to 119, so a frontier of 120 lies one past the last and marks
            // the whole world as solved.
            EXPECT_EQ(ball::Prefs::GetUnlockedLevel(*h.prefs, mode, w), 120);
        }
    // Searches every stored key, so an unlock written for a mode outside the two above would show
    // up here.
    const nlohmann::json stored = h.prefs->toJson();
    for (auto it = stored.begin(); it != stored.end(); ++it)
        EXPECT_EQ(it.key().find("Classic"), std::string::npos) << it.key();

    // As the player sees it: every world of the list is open and done.
    h.click(h.object("WorldsButton"));
    settle();
    ASSERT_EQ(sceneName(), "WorldList");
    // The last of the five cards starts sliding at 0.1 + 0.05 * 4 = 0.3 s and takes 0.25 s, so all
    // are at rest by 0.55 s.
    h.advance(0.7f);
    for (int w = 0; w < 5; ++w) {
        SCOPED_TRACE(w);
        eng::GameObject& card = h.object("World_" + std::to_string(w));
        EXPECT_FALSE(card.find("Locked")->activeSelf());
        EXPECT_EQ(card.find("Progress")->get<eng::Text>()->text(), "120/120");
    }
}

}  // namespace
}  // namespace ballgametest

namespace ballgametest {
namespace {

// The ball game's settings add its own help switches under the shared rows, off until set.
TEST_F(HomeTest, TheSettingsHoldTheGamesHelpSwitches) {
    enter("Home");
    h.click(h.object("SettingsButton"));
    h.advance(0.5f);
    for (const auto& [name, key, text] :
         {std::tuple{"HintsFromHere", ball::BoardHelp::kHintsKey, "Hints from here"},
          std::tuple{"MovesToGo", ball::BoardHelp::kMovesKey, "Moves to go"}}) {
        SCOPED_TRACE(name);
        eng::GameObject& row = h.object(name);
        EXPECT_FALSE(row.get<eng::Toggle>()->isOn());
        // The click lands on the caption, not on the toggle itself, so the row's text has to work
        // as part of the switch.
        h.click(*row.find("Caption"));
        EXPECT_EQ(h.prefs->getInt(key, 0), 1);
        EXPECT_TRUE(h.logged(std::string("[Settings] ") + text + " on"));
    }
    // The shared rows must still be there beside the game's own.
    EXPECT_TRUE(h.scene().find("ReduceMotion"));
}

}  // namespace
}  // namespace ballgametest
