// One scripted run of the ball game over the fixed level set: from game selection to the home,
// the world list, the level list and the first level, solved by one slide; then the win dialog
// with its stars and "Next" into the second level. The run's normalised event log (log lines,
// sounds played, preference keys written) must equal the stored one.
#include <gtest/gtest.h>

#include <cmath>

#include "ball/board.h"
#include "ball/main_controller.h"
#include "ball/prefs.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "tests/ball/screens/ball_game_fixture.h"
#include "tests/support/event_log.h"

namespace ballgametest {
namespace {

struct BallGameRun : BallGame {
    test::EventLog events{h};

    void frame() {
        h.step();
        events.collect();
    }
    void wait(float seconds) {
        const int frames = static_cast<int>(std::ceil(seconds / h.dt - 1e-4));
        for (int i = 0; i < frames; ++i) frame();
    }
    void press(eng::Vec2 p) {
        h.backend.press(p);
        frame();
    }
    void release(eng::Vec2 p) {
        h.backend.release(p);
        frame();
    }
    void click(const std::string& name) {
        const eng::Vec2 p = h.screenOf(h.object(name));
        press(p);
        release(p);
    }
    // Screen pixels (y down) of a board cell's centre, and a cell's width in pixels.
    float cellPixels() {
        const ball::Board& b = *ball::Board::instance;
        return b.rt->canvasRect().w / static_cast<float>(b.size) *
               b.gameObject().getInParent<eng::Canvas>()->scaleFactor();
    }
    eng::Vec2 cellScreen(int x, int y) {
        const ball::Board& b = *ball::Board::instance;
        const eng::Rect r = b.rt->canvasRect();
        const float f = b.gameObject().getInParent<eng::Canvas>()->scaleFactor();
        const float w = cellPixels();
        return {std::round(r.x * f + (static_cast<float>(x) + 0.5f) * w),
                std::round(static_cast<float>(h.backend.screen().height) -
                           (r.y * f + (static_cast<float>(y) + 0.5f) * w))};
    }
    // Half a cell down from the tile's centre, slowly: the slide lands.
    void slideDown(int x, int y) {
        const eng::Vec2 from = cellScreen(x, y);
        const float cell = cellPixels();
        press(from);
        for (int i = 1; i <= 6; ++i) {
            h.backend.move({from.x, std::round(from.y + 12 + cell * 0.5f * i / 6)});
            wait(0.04f);
        }
        release({from.x, std::round(from.y + 12 + cell * 0.5f)});
    }
    void noteTexts(const std::string& what, std::initializer_list<const char*> names) {
        std::string line = what;
        for (const char* n : names) line += std::string(" ") + n + "=\"" + text(n) + "\"";
        events.note(line);
    }
};

TEST_F(BallGameRun, FromGameSelectionToTheSecondLevel) {
    enter("Selectgame");
    events.mark("game selection");
    wait(0.5f);
    click("BallCard");
    wait(0.5f);
    events.mark("home");
    ASSERT_EQ(sceneName(), "Home");
    events.note("play text \"" + h.object("PlayButton").find("Label")->get<eng::Text>()->text() +
                "\"");
    click("WorldsButton");
    wait(1);
    events.mark("world list");
    ASSERT_EQ(sceneName(), "WorldList");
    noteTexts("world 0", {"Progress"});
    click("World_0");
    wait(1);
    events.mark("level list");
    ASSERT_EQ(sceneName(), "LevelList");
    click("Level_0");
    wait(1);
    events.mark("level 1");
    ASSERT_EQ(sceneName(), "BallPlay");
    ASSERT_TRUE(ball::Board::instance);
    slideDown(3, 1);
    events.mark("solved; the ball rolls");
    ASSERT_TRUE(ball::MainController::instance->isComplete);
    wait(4);
    events.mark("win dialog");
    ASSERT_TRUE(dialogs().IsDialogShowing(shell::DialogType::Win));
    events.note("title \"" + h.object("WinDialog").find("Title")->get<eng::Text>()->text() + "\"");
    click("NextButton");
    wait(1.5f);
    events.mark("level 2");
    ASSERT_EQ(sceneName(), "BallPlay");
    EXPECT_EQ(ball::Prefs::currentLevel(*h.prefs), 1);
    events.mark("end");
    events.expectMatches("tests/ball/screens/expected/ball_game.log");
}

}  // namespace
}  // namespace ballgametest
