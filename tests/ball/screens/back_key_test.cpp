// The back key in each ball scene: a dialog that is up closes first and the scene stays; the next
// press goes to the scene before.
#include <gtest/gtest.h>

#include <functional>

#include "ball/prefs.h"
#include "tests/ball/screens/ball_game_fixture.h"

namespace ballgametest {
namespace {

using BackKeyTest = BallGame;

TEST_F(BackKeyTest, ClosesTheDialogFirstThenGoesToTheSceneBefore) {
    struct Case {
        const char* scene;
        // Brings the dialog up over the scene; none: the scene has no dialog up.
        std::function<void(BallGame&)> openDialog;
        shell::DialogType dialog;
        const char* before;
    };
    auto click = [](const char* object) {
        return [object](BallGame& g) {
            g.h.click(g.h.object(object));
            g.h.advance(0.4f);
        };
    };
    const Case cases[] = {
        {"Home", click("SettingsButton"), shell::DialogType::Settings, "Selectgame"},
        // A locked world's card offers to unlock it.
        {"WorldList", click("World_1"), shell::DialogType::UnlockPackage, "Home"},
        {"LevelList", nullptr, shell::DialogType::Win, "WorldList"},
        // The level list stands in for the play scene behind the win dialog.
        {"LevelList",
         [](BallGame& g) {
             g.dialogs().ShowDialog(shell::DialogType::Win, shell::DialogShow::REPLACE_CURRENT);
             g.h.advance(0.4f);
         },
         shell::DialogType::Win, "WorldList"},
        {"BallPlay", click("PauseButton"), shell::DialogType::Pause, "LevelList"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + (c.openDialog ? " with a dialog" : ""));
        ball::Prefs::currentMode(*h.prefs, "Star");
        setFrontier(0, 3);
        ball::Prefs::currentWorld(*h.prefs, 0);
        ball::Prefs::currentLevel(*h.prefs, 2);
        ball::Prefs::SetNumStar(*h.prefs, 0, 2, 3);
        enter(c.scene);
        h.advance(0.7f);  // the scene's own arrival over
        if (c.openDialog) {
            c.openDialog(*this);
            ASSERT_TRUE(dialogs().IsDialogShowing(c.dialog));
            h.key(eng::Key::Escape);
            settle();
            EXPECT_FALSE(dialogs().IsDialogShowing());
            EXPECT_EQ(sceneName(), c.scene);
        }
        h.key(eng::Key::Escape);
        settle();
        EXPECT_EQ(sceneName(), c.before);
    }
}

}  // namespace
}  // namespace ballgametest
