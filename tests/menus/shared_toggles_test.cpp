// The settings popup's switches for the shared players leave the block game's own alone; the
// game's own help switches are stored under its keys, off until set.
#include <gtest/gtest.h>

#include <tuple>

#include "block/help_from_here.h"
#include "common/reduce_motion.h"
#include "engine/ui/toggle.h"
#include "menus/popup_manager.h"
#include "menus/sound_manager.h"
#include "scenes/block/game_scene.h"
#include "shell/music.h"
#include "shell/sound.h"
#include "tests/menus/game_scene_packs.h"
#include "tests/support/harness.h"

namespace {

// Opens the settings popup in the full game scene, clicks its switches and compares what they show
// with what the preferences hold. Stored values and the system's motion setting have to be in
// place before start(), because the tests check how the switches look when the popup opens.
// start() then gives the popup half a second before anything is clicked.
struct SharedTogglesTest : ::testing::Test {
    test::Harness h;
    void start() {
        h.load("Game", [](eng::Scene& s) { scenes::buildGame(s, menustest::examplePacks()); });
        h.step(2);
        menus::PopupManager::instance->Show("settings");
        h.advance(0.5f);
    }
    eng::Toggle& toggle(const std::string& name) { return *h.object(name).get<eng::Toggle>(); }
};

TEST_F(SharedTogglesTest, TogglesShowAndStoreTheSharedSwitchesOnly) {
    shell::Sound::SetEnabled(*h.prefs, false);
    start();
    EXPECT_TRUE(toggle("SharedMusic").isOn());
    EXPECT_FALSE(toggle("SharedSound").isOn());

    h.click(h.object("SharedMusic"));
    EXPECT_FALSE(shell::Music::IsEnabled(*h.prefs));
    h.click(h.object("SharedSound"));
    EXPECT_TRUE(shell::Sound::IsEnabled(*h.prefs));
    // The block game's own music and its key are untouched.
    EXPECT_FALSE(h.prefs->hasKey(menus::SoundManager::kMusicKey));
    EXPECT_TRUE(menus::SoundManager::instance->BGM->isPlaying());
}

TEST_F(SharedTogglesTest, TheReduceMotionToggleIsTheOneSharedSwitch) {
    h.backend.prefersReducedMotion(true);  // unset, it follows the system
    start();
    EXPECT_TRUE(toggle("ReduceMotion").isOn());
    h.click(h.object("ReduceMotion"));
    // The system still asks for reduced motion here, so the stored choice must win over it. The
    // default of -1 below tells a stored 0 from a missing key.
    EXPECT_FALSE(common::ReduceMotion::IsOn(*h.engine));
    EXPECT_EQ(h.prefs->getInt(common::ReduceMotion::kKey, -1), 0);
}

TEST_F(SharedTogglesTest, TheHelpSwitchesAreOffUntilSetAndStoreTheirKeys) {
    start();
    for (const auto& [name, key, text] :
         {std::tuple{"HintsFromHere", block::HelpFromHere::kHintsKey, "Hints from here"},
          std::tuple{"MovesToGo", block::HelpFromHere::kMovesKey, "Moves to go"}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(toggle(name).isOn());
        EXPECT_FALSE(h.prefs->hasKey(key));
        h.click(h.object(name));
        // The default is the opposite of the expected value, here and after the second click, so a
        // key that was never written fails the check. Each name starts without a key, which also
        // shows that the first switch does not write the second one's.
        EXPECT_EQ(h.prefs->getInt(key, 0), 1);
        EXPECT_TRUE(h.logged(std::string("[Settings] ") + text + " on"));
        h.click(h.object(name));
        EXPECT_EQ(h.prefs->getInt(key, 1), 0);
    }
}

}  // namespace
