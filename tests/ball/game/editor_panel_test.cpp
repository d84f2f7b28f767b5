// The editor's control panel and surroundings: the stored choices, what each mode shows, the
// secondary button's palette, the toast of messages, and the checks that need a level first.
#include <gtest/gtest.h>

#include "engine/ui/input_field.h"
#include "tests/ball/game/editor_run.h"

namespace balltest {
namespace {

using Type = ball::TileKinds::Type;
using Path = ball::TileKinds::Path;

// A new EditorRun is built for each test, so stored choices and saved levels do not carry over.
// ed() and field() look their object up again at each call, which keeps them usable after a test
// reloads the scene.
struct EditorPanelTest : ::testing::Test {
    EditorRun run;
    ball::BoardEditor& ed() { return run.editor(); }
    std::string field(const std::string& name) {
        return run.h->object(name).get<eng::InputField>()->text();
    }
};

TEST_F(EditorPanelTest, TheFourChoicesAreStoredAndComeBackWithTheScene) {
    run.input("WorldInput", "2");
    run.input("LevelInput", "17");
    run.input("BoardSizeInput", "5");
    eng::PreferenceStore& prefs = *run.h->prefs;
    EXPECT_FALSE(prefs.hasKey("level_editor_world_index"));  // only the load button stores them
    run.mode(1);
    // Unlike the three numbers, the mode is stored as soon as it is chosen, before load is
    // pressed.
    EXPECT_EQ(prefs.getInt("level_editor_level_mode", 0), 1);
    run.load();
    EXPECT_EQ(prefs.getInt("level_editor_world_index", 0), 2);
    EXPECT_EQ(prefs.getInt("level_editor_level_index", 0), 17);
    EXPECT_EQ(prefs.getInt("level_editor_board_size", 0), 5);

    // The preference store belongs to the harness and outlives the scene, so the rebuilt panel has
    // to fill itself from it. The target move is not among the stored choices and comes back as 0.
    run.h->engine->loadSceneNow("Editor");
    run.h->step(3);
    EXPECT_EQ(field("WorldInput"), "2");
    EXPECT_EQ(field("LevelInput"), "17");
    EXPECT_EQ(field("BoardSizeInput"), "5");
    EXPECT_EQ(field("TargetMoveInput"), "0");
    EXPECT_EQ(run.panel().levelmode, ball::Level::LevelMode::Star);
    EXPECT_EQ(run.panel().boardSize, 5);
}

TEST_F(EditorPanelTest, EachModeShowsItsControlAndANewLevelTakesSizeAndMode) {
    struct Case {
        int mode;
        bool starButton;
    };
    // Nothing is saved between the cases, so both loads add an empty level at the same index. The
    // sizes differ, 3 then 6, so a board left over from the first case would fail the second.
    for (const Case& c : {Case{1, true}, Case{0, false}}) {
        run.input("BoardSizeInput", c.mode == 1 ? "3" : "6");
        run.mode(c.mode);
        run.load();
        EXPECT_EQ(ed().buttonAddStar->activeSelf(), c.starButton) << c.mode;
        EXPECT_EQ(ed().targetMoveInput->activeSelf(), !c.starButton) << c.mode;
        EXPECT_EQ(static_cast<int>(ed().level.mode), c.mode);
        EXPECT_EQ(ed().size, c.mode == 1 ? 3 : 6);
    }
}

TEST_F(EditorPanelTest, TheSecondaryButtonOpensThePaletteATenthOfASecondLater) {
    run.h->backend.secondaryPress();
    run.h->step();
    // This wait is longer than the palette's delay, so an opening that was merely late would be
    // caught here.
    run.h->advance(0.3f);
    EXPECT_FALSE(ed().listTilesScreen->activeSelf());  // no level yet
    run.load();
    run.h->backend.secondaryPress();
    run.h->step();
    EXPECT_FALSE(ed().listTilesScreen->activeSelf());
    // One frame after the press the delay is still running; another 0.15 seconds takes it past the
    // tenth.
    run.h->advance(0.15f);
    EXPECT_TRUE(ed().listTilesScreen->activeSelf());
}

TEST_F(EditorPanelTest, MessagesShowAsAToastAndActionsNeedALevelFirst) {
    run.click("AddStarButton");
    run.click("SaveButton");
    EXPECT_TRUE(run.h->logged("You need to add or load level first"));
    auto* toast = run.h->object("ToastMessage").find("Text")->get<eng::Text>();
    EXPECT_EQ(toast->text(), "You need to add or load level first");
    run.h->advance(5);  // both shown in turn, then gone
    run.load();
    run.place(0, 0, "ball/tile_start_right");
    run.place(1, 0, "ball/tile_start_left");
    EXPECT_EQ(toast->text(), "Start tile already exists");
    EXPECT_TRUE(run.h->object("ToastBackground").activeSelf());
}

TEST_F(EditorPanelTest, LoadingKeepsThreeStarsAtMost) {
    ball::Level level;
    level.mode = ball::Level::LevelMode::Star;
    level.size = 2;
    const ball::TileP starred{Type::Normal, {Path::Left, Path::Right}, true};
    // Four starred tiles on a 2 by 2 board are one more than the limit. The last, at (1, 1), loses
    // its star both in its record and as an object.
    level.maps = {starred, starred, starred, starred};
    ed().LoadLevel(level);
    run.h->step();
    EXPECT_EQ(ed().numStarLoaded, 3);
    EXPECT_FALSE(run.tile(1, 1)->p->hasStar);
    EXPECT_FALSE(run.tile(1, 1)->star.alive());
}

TEST_F(EditorPanelTest, AClassicLevelWithoutATargetIsSavedWithAWarning) {
    run.input("BoardSizeInput", "3");
    run.load();
    run.place(0, 0, "ball/tile_start_right");
    run.place(1, 0, "ball/tile_straight_horizontal");
    run.place(2, 0, "ball/tile_goal_left");
    // The hint has to be there first, since a save without one is refused. The target stays 0
    // because the tiles were placed and not slid, and that brings a warning but does not stop the
    // write.
    ed().GenerateHintPath();
    run.click("SaveButton");
    EXPECT_TRUE(run.h->logged("You need to input the target move"));
    EXPECT_TRUE(run.h->logged("SAVED"));
    EXPECT_TRUE(std::filesystem::exists(run.levelFile(0, 0)));
}

}  // namespace
}  // namespace balltest
