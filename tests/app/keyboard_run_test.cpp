// Both games played into a level with the keyboard alone, from a fresh start on the selection
// screen: input scripts of key lines only (Tab moves the focus ring, Enter presses), read by the
// program's own script reader. Each screen on the way is named for screen readers.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "app/script.h"
#include "ball/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/scroll_rect.h"
#include "menus/screen_manager.h"
#include "scenes/scene_list.h"
#include "tests/support/harness.h"

namespace {

// Plays a script's keys and waits as the program's script player does: the keys before a wait
// arrive together in its first frame.
void play(test::Harness& h, const std::string& text) {
    const app::Script script = app::parseScript(text);
    ASSERT_TRUE(script.error.empty()) << script.error;
    for (const app::ScriptStep& s : script.steps) {
        switch (s.kind) {
            case app::ScriptStep::Kind::Wait:
                h.advance(s.seconds);
                break;
            case app::ScriptStep::Kind::Key:
                h.backend.key(s.key);
                break;
            default:
                FAIL() << "line " << s.line << " is not a key or a wait";
        }
    }
}

std::string currentBlockScreen(eng::Engine& engine) {
    if (!menus::ScreenManager::Exists()) return "";
    return menus::ScreenManager::Instance(engine)->CurrentScreenId();
}

TEST(KeyboardRun, FromTheSelectionScreenIntoALevelOfEachGame) {
    // The consent panel comes first on a fresh start: its first control is "Accept".
    const std::string start =
        "wait 0.5\n"
        "key tab\nkey enter\nwait 0.5  # accept\n";
    const struct {
        const char* game;
        std::string script;
        const char* scene;
        const char* label;
    } cases[] = {
        {"block",
         start + "key tab\nkey tab\nwait 0.1\nkey enter\nwait 1.5  # the block card\n"
                 "key tab\nkey tab\nkey tab\nwait 0.1\nkey enter\nwait 1  # Play\n"
                 "key tab\nkey tab\nwait 0.1\nkey enter\nwait 1.2  # the first pack\n"
                 "key tab\nkey tab\nwait 0.1\nkey enter\nwait 1.5  # its first level\n",
         "Game", "Block Escape: playing a level"},
        {"ball",
         start + "key tab\nkey tab\nkey tab\nwait 0.1\nkey enter\nwait 1.5  # the ball card\n"
                 "key tab\nwait 0.1\nkey enter\nwait 1.5  # PLAY: the level list\n"
                 "key tab\nkey tab\nwait 0.1\nkey enter\nwait 1.5  # its first level\n",
         "BallPlay", "Ball Track: playing a level"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        test::Harness h;
        scenes::registerScenes(*h.engine);
        h.engine->loadSceneNow("Selectgame");
        EXPECT_EQ(h.backend.screenLabel(), "Puzzle Pair: choose a game");
        play(h, c.script);
        EXPECT_EQ(h.scene().name(), c.scene);
        if (std::string(c.scene) == "Game") {
            EXPECT_EQ(currentBlockScreen(*h.engine), "game");
        }
        EXPECT_EQ(h.backend.screenLabel(), c.label);
    }
}

TEST(KeyboardRun, TabWalksTheWholeBallLevelListScrollingItAlong) {
    test::Harness h;
    scenes::registerScenes(*h.engine);
    // Every level open, so every one is a control (a locked one cannot be pressed).
    ball::Prefs::currentMode(*h.prefs, "Star");
    ball::Prefs::SetUnlockedLevel(*h.prefs, "Star", 0, 119);
    h.engine->loadSceneNow("LevelList");
    h.advance(1.5f);
    auto* scroll = h.object("Scroll View").get<eng::ScrollRect>();
    ASSERT_TRUE(scroll);
    // The list reuses its buttons as it scrolls: a level is told by its number.
    // It opens at the frontier, the list's end: Shift+Tab walks up to its start, Tab down again.
    std::set<std::string> reached;
    float lowest = 1, highest = 0;
    for (const eng::Key key : {eng::Key::BackTab, eng::Key::Tab}) {
        for (int i = 0; i < 200; ++i) {
            h.key(key);
            if (eng::GameObject* g = h.engine->events().focus().focused()) {
                const eng::Text* number = g->getInChildren<eng::Text>();
                reached.insert(number ? number->text() : g->name());
            }
            lowest = std::min(lowest, scroll->verticalNormalizedPosition());
            highest = std::max(highest, scroll->verticalNormalizedPosition());
        }
    }
    EXPECT_EQ(reached.size(), 121u);  // every level of the world, and the way back
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
}

TEST(KeyboardRun, ScriptKeyAndWheelLines) {
    const app::Script ok = app::parseScript("key tab\nkey backtab\nwheel 270 480 -1.5\n");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.steps.size(), 3u);
    EXPECT_EQ(ok.steps[0].key, eng::Key::Tab);
    EXPECT_EQ(ok.steps[1].key, eng::Key::BackTab);
    EXPECT_EQ(ok.steps[2].kind, app::ScriptStep::Kind::Wheel);
    EXPECT_EQ(ok.steps[2].at, (eng::Vec2{270, 480}));
    EXPECT_FLOAT_EQ(ok.steps[2].seconds, -1.5f);
    for (const char* bad : {"wheel 270 480", "wheel 1 2 nan", "wheel 1 2 3 4", "key shift"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(app::parseScript(bad).error.empty());
    }
}

}  // namespace
